#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/style/rows.h"

namespace zen::Small {

/// What sets one game's settings apart: the page is the same for all.
struct SettingsLayout {
  style::Action back;
  /// Builds the game's own switches, in the card under the sound switch.
  std::function<void(Node& list)> switches;
  /// The row `rules`, when the game has rules to show.
  style::Action rules;
  /// The row `reset`, when the game keeps statistics.
  style::Action resetStatistics;
  /// The rows `support`, `terms` and `privacy` in a card of their own, with this mail subject, when the game has them.
  std::optional<std::string> supportSubject;
};

/// The settings of a small game: the sound switch and the game's own rows in one card, then the support card, and the
/// version line at the foot of the page. Returns the sound switch.
style::VantorToggle& SettingsPage(Node& root, const SettingsLayout& layout);

}  // namespace zen::Small
