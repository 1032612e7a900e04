#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/levelpack/block_escape/rules/configuration.h"
#include "games/levelpack/block_escape/rules/game_progress.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/packs/pack_game_manager.h"
#include "platform/analytics/game_events.h"

namespace zen::block_escape {

/// Block escape's controller: it starts levels behind an interstitial, decides stars, hints, gifts and pack locks
/// through `GameProgress`, reports starts and ends, and follows the level-complete popup's choice. Saved under
/// "game" in the kit's document.
class GameManager : public levelpack::PackGameManager<GameManager, LevelData, GameProgress> {
 public:
  static constexpr char LevelSelectScreen[] = "LevelSelect";
  static constexpr char WinScreen[] = "Win";
  static constexpr char MainScreen[] = "Main";
  static constexpr char Placement[] = "escape";
  static constexpr char Stars[] = "stars";
  static constexpr char Hints[] = "hints";

  /// Its test switches hold only in a debug build.
  explicit GameManager(Catalogue bundleInfos)
      : PackGameManager(std::move(bundleInfos), levelpack::TestSwitches::DebugBuildOnly) {}

  void StartLevel(PackInfo& pack, LevelData& level, const std::string& screen) override;
  void NextLevel();
  /// Buys the level's hint: once a save, for one "hints".
  bool TryUseHint();
  bool HasEarnedStar(const LevelData& level) const override { return progress_.HasEarnedStar(level); }
  bool IsPackLocked(const PackInfo& pack) const override;
  /// Spends the pack's price in stars.
  bool TryUnlockPackWithCoins(PackInfo& pack) override;
  void GameEndEvent(GameEndReason reason, const std::string& screenName);
  /// The player left the game screen: the level's save stays in the progress, no longer active.
  void SaveGameDataOnExitLevel() {
    LeaveLevel();
    activeSave_ = nullptr;
    isPlaying_ = false;
  }
  void ShowADInterstitial(std::function<void()> action);
  void ShowADReward(std::function<void(bool)> action);

  bool IsActiveDataAvailable() const { return activePack_ && activeLevel_ && activeSave_; }
  LevelSaveData* ActiveLevelSaveData() const { return activeSave_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }
  int NumLevelsForReward() const { return settings_.levelsForGift; }
  int NumHintsRewarded() const { return settings_.giftedHints; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void GameStartEvent(GameStartType type, const std::string& screen);
  void OnLevelStarted();
  void OnActiveLevelCompleted(const std::string& eventId, const levelpack::EventData& data);
  void OnLevelCompletePopupClosed(bool cancelled, const levelpack::PopupData& outData);

  BlockEscapeSettings settings_;
  LevelSaveData* activeSave_ = nullptr;
  /// A completed level's save, which leaves the progress but stays active until the next level starts.
  std::optional<LevelSaveData> finishedSave_;
};

}  // namespace zen::block_escape
