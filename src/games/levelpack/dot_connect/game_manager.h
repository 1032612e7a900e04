#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "games/levelpack/dot_connect/rules/game_progress.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/packs/pack_game_manager.h"
#include "platform/analytics/game_events.h"

namespace zen::dot_connect {

class GameGrid;

/// Dot connect's controller: it starts levels on the grid behind an interstitial, gives stars, hints and gifts,
/// opens packs, reports starts and ends, follows the level-complete popup's choice, and shows the banner on the game
/// screen. Saved under "game" in the kit's document.
class GameManager : public levelpack::PackGameManager<GameManager, LevelData, GameProgress> {
 public:
  static constexpr char Placement[] = "dotconnect";

  /// Its test switches hold only in a debug build.
  explicit GameManager(Catalogue bundleInfos)
      : PackGameManager(std::move(bundleInfos), levelpack::TestSwitches::DebugBuildOnly) {}

  /// Scene settings.
  int startingHints = 5;
  /// A gift of one hint for every this many levels of a pack completed in order; below 1, none.
  int numLevelsForGift = 25;
  /// From 1 up, the star total at every start-up.
  int startingStars = 0;
  /// The room that screens keep above the banner while it shows, in pixels.
  float bannerHeightOffset = 0;
  Ref<GameGrid> gameGrid;
  Ref<Label> hintAmountText;
  Ref<Button> lastLevelButton, nextLevelButton;
  Ref<Node> soundOnImage, soundOffImage;

  void StartLevel(PackInfo& pack, LevelData& level, const std::string& screenName) override;
  /// The pack's next level, and whether there was one; after its last level, the bundles without the banner.
  bool NextLevel();
  /// The previous level of the pack, when there is one.
  void PreviousLevel();
  void GameEndEvent(GameEndReason reason, const std::string& screenName);
  /// Spends a hint when the grid will lay it, or offers a video for more.
  void ShowHint();
  void ShowADRewardedVideo(std::function<void(bool rewarded)> completion);
  void GiveHints(int amount);
  void ShowBanner(bool show);
  void OnClickMuteButton();
  /// The back step: the level is left, and its record stays for a later visit.
  void OnLevelLeft();

  bool HasEarnedStar(const LevelData& level) const override { return progress_.HasEarnedStar(level); }
  bool IsPackLocked(const PackInfo& pack) const override;
  /// Dot connect sells no packs.
  bool TryUnlockPackWithCoins(PackInfo&) override { return false; }
  void IncreaseStarAmount(int amount);

  /// The record of the level in play; it outlives its entry in the progress until the next level starts.
  LevelSaveData* ActiveLevelSaveData() const { return activeSave_.get(); }
  int StarAmount() const { return progress_.starAmount; }
  int HintAmount() const { return progress_.hintAmount; }
  bool IsShowingBanner() const { return isShowingBanner_; }
  /// Writes the save document now, and keeps the active record as it was written.
  void SaveNow();

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Writes the document once the grid has recorded a change, so that a kill costs at most the drawing under way.
  void OnLateUpdate() override;

 private:
  void GameStartEvent(GameStartType type, const std::string& screenName);
  void OnLevelStarted();
  void OnActiveLevelCompleted(const std::string& eventId, const levelpack::EventData& data);
  void OnLevelCompletePopupClosed(bool cancelled, const levelpack::PopupData& outData);
  void OnShowingScreen(const std::string& screenId);
  /// Tells the top bar that the star total grew.
  void AnnounceStars() const;
  void ShowNewPackOr(const std::function<void()>& otherwise);
  void SoundUpdate();
  void RefreshHintText();
  void RefreshLevelButtons();
  void ShowPopup(const std::string& id, levelpack::PopupData data = {});

  std::shared_ptr<LevelSaveData> activeSave_;
  /// The active record as last written.
  LevelSaveData storedSave_;
  bool isShowingBanner_ = false;
};

}  // namespace zen::dot_connect
