#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "platform/analytics/payload.h"

namespace zen {

/// One thing that happened, as analytics is told it.
struct Event {
  std::string Name;
  /// The mode of the running game.
  std::optional<std::string> GameType;
  std::optional<std::string> ScreenName;
  /// The name and the value of the event's one distinguished argument, such as "reason" and "win".
  std::optional<std::string> ArgumentType;
  std::optional<std::string> ArgumentValue;
  std::optional<std::string> Subgame;
  zen::Payload Payload;
};

/// Shows tools and tests every event as the trackers get it, whether or not analytics has started. A slot.
struct EventFeed {
  Signal<const Event&> Logged;
};

}  // namespace zen
