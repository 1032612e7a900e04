#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/levelpack/hexagon_blocks/rules/game_progress.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/packs/pack_game_manager.h"
#include "platform/analytics/game_events.h"

namespace zen::hexagon_blocks {

using Catalogue = levelpack::Catalogue<LevelData>;

/// Hexagon blocks' controller: it starts levels behind an interstitial, records every drop, decides when the grid is
/// full, grants stars, hint gifts and hints, tells which packs and levels are locked, reports starts and ends, and
/// follows the level-complete popup's choice. Saved under "game" in the kit's document, which lives in the folder of
/// the grid's own game, so each grid keeps its own progress.
class GameManager : public levelpack::PackGameManager<GameManager, LevelData, GameProgress> {
 public:
  static constexpr char Placement[] = "hexagon";
  static constexpr char Stars[] = "stars";
  static constexpr char Hints[] = "hints";

  /// Its test switches hold in every build.
  explicit GameManager(Catalogue bundleInfos)
      : PackGameManager(std::move(bundleInfos), levelpack::TestSwitches::Always) {}

  /// A gift of hints every so many levels; 0 gives none.
  int numLevelsForGift = 25;
  int hintsPerGift = 3;
  /// The board's answer to whether a free cell is left; without a board, the save's placements decide.
  std::function<bool()> isAnySpaceLeft;

  /// Applies the remote pack prices of the current mode.
  void GameStart();
  void StartLevel(PackInfo& pack, LevelData& level, const std::string& screenName) override;
  void NextLevel();
  /// Records a drop of the shape onto the grid at `cell`, or its return to the tray, and completes the level once
  /// no free cell is left.
  void SetShapePlaced(const Shape& shape, std::optional<CellPos> cell);
  bool CheckActiveLevelCompleted() const;
  /// Takes every shape off the grid; hints, time and moves stay.
  void ResetActiveLevel();
  /// Spends a hint on a shape that the solution needs and that is not yet in place: its index, or none.
  std::optional<int> TryUseHint();

  bool IsLevelPreviouslyCompleted(const LevelData& level) const { return progress_.IsLevelCompleted(level); }
  /// Every completed level shows its mark.
  bool HasEarnedStar(const LevelData& level) const override { return IsLevelCompleted(level); }
  bool IsPackLocked(const PackInfo& pack) const override;
  /// Packs are not bought here: a Stars pack opens by itself as the stars reach its amount.
  bool TryUnlockPackWithCoins(PackInfo&) override { return false; }

  void GameEndEvent(GameEndReason reason, const std::string& screenName);
  void ShowADInterstitial(std::function<void()> onDone);
  void ShowADReward(std::function<void(bool)> onResult);
  /// The player left the game screen: the level's save stays in the progress, no longer active.
  void SaveGameDataOnExitLevel() {
    LeaveLevel();
    activeSave_ = nullptr;
  }

  LevelSaveData* ActiveLevelSaveData() const { return activeSave_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnLevelStarted();
  void ActiveLevelComplete();
  void OnLevelCompletePopupClosed(bool cancelled, const levelpack::PopupData& data);
  int CurrentGameMode() const;

  LevelSaveData* activeSave_ = nullptr;
  /// A completed level's save, which leaves the progress but stays active for the end report and the popup.
  std::optional<LevelSaveData> finishedSave_;
};

}  // namespace zen::hexagon_blocks
