#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/block_puzzle/rules/figures_set.h"
#include "games/block_puzzle/rules/kerrowa_config.h"

// The records that the game ships among its resources: figure catalogues, the options' defaults and the scoring's.
namespace zen::BlockPuzzle {

/// The classic game's figure sets by bank number. The board deals from the server's sets; this is the settings
/// manager's own catalogue.
struct FiguresConfig {
  static constexpr std::string_view kResource = "block_puzzle/FiguresConfig";

  std::vector<KerrowaConfig::FiguresSetByLevel> FiguresSets;

  void Fields(auto& field) { field("FiguresSets", FiguresSets); }
};

/// One figure set. The rescue game reads its figures' shapes.
struct FiguresSetConfig {
  FiguresSet Value;

  /// The shape of each figure, in the set's order.
  std::vector<std::string> ShapeTexts() const;

  void Fields(auto& field) { field("Value", Value); }
};

/// The player's switches.
struct GameOptionsData {
  static constexpr std::string_view kStoredName = "Kerrowa.GameOptionsConfig+Data";

  bool SoundsEnable = true;
  bool MusicEnable = true;
  bool NotificationsEnable = true;

  void Fields(auto& field) {
    field("SoundsEnable", SoundsEnable);
    field("MusicEnable", MusicEnable);
    field("NotificationsEnable", NotificationsEnable);
  }
};

/// The options a player starts with.
struct GameOptionsConfig {
  static constexpr std::string_view kResource = "block_puzzle/GameOptionsConfig";

  GameOptionsData Value;

  void Fields(auto& field) { field("Value", Value); }
};

/// The scoring and the game's timing as the record has them. The game plays by the server's keys of the same names,
/// whose offline values are these.
struct GameConfig {
  struct ScoreOptions {
    int RewardByPlacing = 1;
    int RewardByClearing = 9;
    int RewardByCombo = 5;
    int RewardByStreak = 5;

    void Fields(auto& field) {
      field("RewardByPlacing", RewardByPlacing);
      field("RewardByClearing", RewardByClearing);
      field("RewardByCombo", RewardByCombo);
      field("RewardByStreak", RewardByStreak);
    }
  };

  ScoreOptions Scoring;
  bool OneValidMoveRule = true;
  /// Seconds.
  float NudgeDelay = 20;
  /// Minutes.
  float AdNewUserCooldown = 20;

  void Fields(auto& field) {
    field("Scoring", Scoring);
    field("OneValidMoveRule", OneValidMoveRule);
    field("NudgeDelay", NudgeDelay);
    field("AdNewUserCooldown", AdNewUserCooldown);
  }
};

}  // namespace zen::BlockPuzzle
