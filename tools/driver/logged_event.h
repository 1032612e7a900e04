#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace zen {

/// An analytics event, as the driver reports it.
struct LoggedEvent {
  std::string name;
  std::optional<std::string> screenName, gameType, subgame, argumentType, argumentValue;
  /// An object, or null.
  Json payload;

  void Fields(auto& field) {
    field("name", name);
    field("screen_name", screenName);
    field("game_type", gameType);
    field("subgame", subgame);
    field("argument_type", argumentType);
    field("argument_value", argumentValue);
    field("payload", payload);
  }
};

}  // namespace zen
