#pragma once

#include <optional>
#include <string>

namespace zen {

struct AdsCapConfiguration {
  /// The least number of seconds, and of game starts, between two interstitials of a game.
  float FrequencyCap = 0;
  int LevelCap = 0;
  /// "And" when both must have passed.
  std::string LogicMode;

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
/// In seconds. Read once in a run.
float InterstitialCooldownAfterInstall();

}  // namespace LobbyConfig
}  // namespace zen
