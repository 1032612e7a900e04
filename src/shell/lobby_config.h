#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace zen {

struct AdsCapConfiguration {
  /// The least number of seconds, and of game starts, between two interstitials of a game.
  float FrequencyCap = 0;
  int LevelCap = 0;
  /// "And" when both must have passed. Anything else, of any type, means that one is enough.
  Json LogicMode;

  void Fields(auto& field) {
    field("frequency_cap", FrequencyCap);
    field("level_cap", LevelCap);
    field("mode", LogicMode);
  }
};

struct SingleScreenTutorialConfiguration {
  bool Enable = false;

  void Fields(auto& field) { field("enable", Enable); }
};

/// The lobby's remote values. A table or an entry that is missing or unreadable counts as no entry.
namespace LobbyConfig {

std::optional<AdsCapConfiguration> AdsCaps(const std::string& subgame);
std::optional<SingleScreenTutorialConfiguration> SingleScreenTutorial(const std::string& subgame);
/// In seconds. Read once in a run, when this or the caps are first asked for.
float InterstitialCooldownAfterInstall();

}  // namespace LobbyConfig
}  // namespace zen
