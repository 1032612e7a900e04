#pragma once

#include <optional>

#include "datakit/prefs_value.h"
#include "engine/core/rounding.h"
#include "games/block_puzzle/meta/minigame/minigame_setup.h"
#include "platform/core/manager_singleton.h"

namespace zen::BlockPuzzle {

/// When the rescue game is offered: for a remotely set number of minutes after each classic game, until it is won or
/// its levels run out.
class HyperCasualManager : public ManagerSingleton<HyperCasualManager> {
 public:
  explicit HyperCasualManager(HyperCasualPlayableSettings settings = HyperCasualPlayableSettings::Load());

  const HyperCasualPlayableSettings& specificSettings() const { return settings_; }

  PrefsValue<int> CompletedLevels{"minigame_completed_levels", 0};
  PrefsValue<bool> IsMinigameWinToday{"is_minigame_win_today", false};
  PrefsValue<bool> IsClassicGameWasPlayed{"is_classic_game_was_played", false};
  /// When the last classic game ended.
  PrefsValue<DateTime> ClassicGameData;
  PrefsValue<bool> IsMinigameWasTriedToday{"is_minigame_was_tried_today", false};

  bool IsMinigameAvailableByCount() const;
  bool IsMinigameAvailableByDate() const;
  bool IsMinigameAvailable() const;
  bool ShowMinigameButtonOnLobbyScreen() const;
  /// The number shown and logged.
  int LevelAvailableToPlay() const { return AddClamped(CompletedLevels.Value(), 1); }
  /// Skips for good the levels with a diagonal figure; none when no level is left.
  std::optional<HyperCasualFieldSetup> GetNextLevelWithoutDiagonalShapes();
  static bool CheckIfLevelHasDiagonalShapes(const HyperCasualFieldSetup& level) { return level.HasDiagonalShapes(); }
  void CompleteLevel();
  /// A classic game ended: the window opens from now.
  void ClassicGameFinished();

 private:
  HyperCasualPlayableSettings settings_;
};

}  // namespace zen::BlockPuzzle
