#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/levelpack/block_escape/rules/configuration.h"
#include "games/levelpack/block_escape/rules/game_progress.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/singleton_component.h"
#include "games/levelpack/packs/pack_host.h"
#include "platform/analytics/game_events.h"

namespace zen::block_escape {

/// Block escape's controller: it starts levels behind an interstitial, decides stars, hints, gifts and pack locks
/// through `GameProgress`, reports starts and ends, and follows the level-complete popup's choice. Saved under
/// "game" in the kit's document.
class GameManager : public levelpack::SingletonComponent<GameManager>,
                    public levelpack::ISaveable,
                    public levelpack::PackHost<LevelData> {
 public:
  static constexpr char LevelSelectScreen[] = "LevelSelect";
  static constexpr char WinScreen[] = "Win";
  static constexpr char MainScreen[] = "Main";
  static constexpr char Placement[] = "escape";
  static constexpr char Stars[] = "stars";
  static constexpr char Hints[] = "hints";

  explicit GameManager(Catalogue bundleInfos) : bundleInfos_(std::move(bundleInfos)) {}

  /// Test switches of the scene; they hold only in a debug build.
  bool unlockAllPacks = false, unlockAllLevels = false, freeHints = false;

  std::string SaveId() const override { return GameProgress::SaveId; }
  Json Save() override { return progress_.Save(); }

  void StartLevel(PackInfo& pack, LevelData& level, const std::string& screen) override;
  void NextLevel();
  /// Buys the level's hint: once a save, for one "hints".
  bool TryUseHint();
  bool IsLevelCompleted(const LevelData& level) const override { return progress_.IsLevelCompleted(level); }
  bool IsLevelLocked(const LevelData& level) const override;
  bool HasEarnedStar(const LevelData& level) const override { return progress_.HasEarnedStar(level); }
  bool IsPackLocked(const PackInfo& pack) const override;
  /// Spends the pack's price in stars.
  bool TryUnlockPackWithCoins(PackInfo& pack) override;
  int GetNumCompletedLevels(const PackInfo& pack) const override;
  float GetPackProgress(const PackInfo& pack) const;
  void GameEndEvent(GameEndReason reason, const std::string& screenName);
  /// The player left the game screen: the level's save stays in the progress, no longer active.
  void SaveGameDataOnExitLevel() {
    activeSave_ = nullptr;
    isPlaying_ = false;
  }
  void ShowADInterstitial(std::function<void()> action);
  void ShowADReward(std::function<void(bool)> action);

  Catalogue& BundleInfos() override { return bundleInfos_; }
  bool IsActiveDataAvailable() const { return activePack_ && activeLevel_ && activeSave_; }
  PackInfo* ActivePackInfo() const { return activePack_; }
  LevelData* ActiveLevelData() const { return activeLevel_; }
  LevelSaveData* ActiveLevelSaveData() const { return activeSave_; }
  bool IsPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }
  const GameProgress& Progress() const { return progress_; }
  int NumLevelsForReward() const { return settings_.levelsForGift; }
  int NumHintsRewarded() const { return settings_.giftedHints; }
  /// The Stars pack that the last completion opened.
  PackInfo* UnlockedPack() const { return unlockedPack_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void GameStartEvent(GameStartType type, const std::string& screen);
  void SaveNow() const;
  void OnLevelStarted();
  void OnActiveLevelCompleted(const std::string& eventId, const levelpack::EventData& data);
  void OnLevelCompletePopupClosed(bool cancelled, const levelpack::PopupData& outData);
  bool DebugUnlockAllPacks() const;
  bool DebugUnlockAllLevels() const;
  bool DebugFreeHints() const;

  Catalogue bundleInfos_;
  GameProgress progress_;
  BlockEscapeSettings settings_;
  PackInfo* activePack_ = nullptr;
  LevelData* activeLevel_ = nullptr;
  LevelSaveData* activeSave_ = nullptr;
  /// A completed level's save, which leaves the progress but stays active until the next level starts.
  std::optional<LevelSaveData> finishedSave_;
  PackInfo* unlockedPack_ = nullptr;
  bool isPlaying_ = false;
};

}  // namespace zen::block_escape
