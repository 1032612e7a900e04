/*
 * Runs a level from its start to the step after its end. StartLevel puts the record it gets on the
 * grid and begins play behind an ad; the completion event then comes back through the hub to
 * OnActiveLevelCompleted, which reports the end, updates the progress, saves and opens the popup
 * whose answer picks the next step. The active record is shared with the grid, and OnLateUpdate
 * compares it with the copy taken at the last save to decide when to write.
 */
#include "games/levelpack/dot_connect/game_manager.h"

#include <algorithm>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/scene/stage.h"
#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/dot_connect/views/game_grid.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_component.h"
#include "games/levelpack/packs/level_complete_card.h"
#include "games/levelpack/packs/level_flow.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::dot_connect {
namespace {

using levelpack::BasePayload;

}  // namespace

void GameManager::OnCreate() {
  SingletonComponent::OnCreate();
  AdsConfig& ads = SDK::Ads().Config();
  ads.EnableBanners = true;
  ads.BannerPosition = BannerPosition::Bottom;
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->RegisterEventHandler(GameEventManager::ActiveLevelCompleted, *this, &GameManager::OnActiveLevelCompleted);
  } else {
    Log::Error("[GameManager] There is no event hub, so completed levels go unheard");
  }
  progress_ = GameProgress::Load(RegisterSave(), startingHints);
  SoundUpdate();
  if (gameGrid) gameGrid->Initialize();
  // Replaces the loaded total, even a higher one: with 50 set, a save of 80 stars starts at 50.
  if (startingStars >= 1) progress_.starAmount = startingStars;
  RefreshHintText();
}

void GameManager::OnStart() {
  if (levelpack::ScreenManager* screens = levelpack::ScreenManager::Registered()) {
    screens->OnShowingScreen.Connect(*this, [this](const std::string& id) { OnShowingScreen(id); });
  }
}

void GameManager::OnShowingScreen(const std::string& screenId) {
  // Comes before the adjusting, so that a rect that asks for the banner's state gets the new
  // screen's.
  ShowBanner(screenId == levelpack::ScreenIds::kGame);
  for (auto* adjuster : Slot<Stage>().Scene().GetAllInChildren<levelpack::AdjustRectForSafeArea>(Search::All)) {
    adjuster->AdjustScreen();
  }
}

void GameManager::SaveNow() {
  // The copy is what OnLateUpdate compares with; without refreshing it here, one change would
  // cause a write on each later frame.
  if (activeSave_) storedSave_ = *activeSave_;
  PackGameManager::SaveNow();
}

void GameManager::OnLateUpdate() {
  if (!activeSave_) return;
  const LevelSaveData& save = *activeSave_;
  // The record's time is left out: a change in it alone causes no write, and it is stored along
  // with the next one.
  if (save.placedLineSegments != storedSave_.placedLineSegments || save.numMoves != storedSave_.numMoves ||
      save.hintLineIndices != storedSave_.hintLineIndices) {
    SaveNow();
  }
}

void GameManager::ShowPopup(const std::string& id, levelpack::PopupData data) {
  if (levelpack::PopupManager* popups = levelpack::PopupManager::Instance()) popups->Show(id, std::move(data));
}

void GameManager::StartLevel(PackInfo& pack, LevelData& level, const std::string& screenName) {
  auto started = EnterLevel(pack, level);
  if (!started) return;
  auto [save, type] = std::move(*started);
  activeSave_ = std::move(save);
  if (gameGrid) {
    gameGrid->SetupLevel(level, activeSave_);
  } else {
    Log::Error("[GameManager] StartLevel | There is no grid to play on");
  }
  RefreshHintText();
  RefreshLevelButtons();
  GameStartEvent(type, screenName);
  // Written before the ad, so that a new record is already stored if the app is killed while the
  // ad shows.
  SaveNow();
  StartBehindAd(Placement, [this] { OnLevelStarted(); });
}

void GameManager::OnLevelStarted() { BeginPlay(); }

// Needs activeLevel_ to be set. The count sent includes this start: with 41 stored, 42 goes out.
void GameManager::GameStartEvent(GameStartType type, const std::string& screenName) {
  Payload payload = BasePayload(*activeLevel_);
  // A count at its largest stays there.
  payload["count_overall"] = std::to_string(AddClamped(ZentilePrefs::GetInt(levelpack::kGameCountOverall), 1));
  levelpack::ReportGameStart(type, screenName, payload);
}

void GameManager::GameEndEvent(GameEndReason reason, const std::string& screenName) {
  if (!activePack_ || !activeLevel_ || !activeSave_) return Log::Error("[GameManager] GameEndEvent | Data is null");
  Payload payload = BasePayload(*activeLevel_);
  payload["game_length"] = ToText(activeSave_->time);
  payload["move_count"] = std::to_string(activeSave_->numMoves);
  SDK::Analytics().LogGameEnd(reason, screenName, std::move(payload));
}

void GameManager::OnLevelLeft() {
  LeaveLevel();
  isPlaying_ = false;
  if (gameGrid) gameGrid->ClearLevel();
  SaveNow();
}

bool GameManager::NextLevel() {
  if (!activePack_ || !activeLevel_) {
    Log::Error("[GameManager] NextLevel | There is no active level");
    return false;
  }
  const int next = activeLevel_->LevelIndex() + 1;
  if (next < activePack_->LevelCount()) {
    StartLevel(*activePack_, activePack_->LevelDatas()[next], "Win");
    return true;
  }
  // Past the pack's last level the finished board has nothing more to give: back to the packs.
  if (levelpack::ScreenManager* screens = levelpack::ScreenManager::Registered())
    screens->BackTo(levelpack::ScreenIds::kBundles);
  ShowBanner(false);
  return false;
}

void GameManager::PreviousLevel() {
  if (!activePack_ || !activeLevel_) return Log::Error("[GameManager] PreviousLevel | There is no active level");
  const int previous = activeLevel_->LevelIndex() - 1;
  if (previous >= 0) StartLevel(*activePack_, activePack_->LevelDatas()[previous], "LevelSelect");
}

void GameManager::RefreshLevelButtons() {
  if (!activePack_ || !activeLevel_) return;
  const int index = activeLevel_->LevelIndex();
  if (nextLevelButton) {
    const bool exists = index + 1 < activePack_->LevelCount();
    // The test for existence must come first: at the pack's last level it keeps the list from
    // being read past its end.
    nextLevelButton->SetInteractable(exists && !IsLevelLocked(activePack_->LevelDatas()[index + 1]));
  }
  if (lastLevelButton) lastLevelButton->SetInteractable(index > 0);
}

void GameManager::RefreshHintText() {
  if (hintAmountText) hintAmountText->SetText(HintAmount() >= 1 ? std::to_string(HintAmount()) : "+");
}

void GameManager::ShowHint() {
  if (HintAmount() > 0 || DebugFreeHints()) {
    // A hint is paid for only when the grid lays it: not under a finger, not before the board is built.
    if (!gameGrid || !gameGrid->CanShowHint()) return;
    // With free hints in debug the count can be 0 here, and the floor keeps it from falling to -1.
    progress_.hintAmount = std::max(HintAmount() - 1, 0);
    RefreshHintText();
    gameGrid->ShowHint();
    // One write after both steps stores the lower count together with what the grid noted for the
    // hint.
    SaveNow();
    return;
  }
  ShowPopup(SDK::Ads().HasCachedRewardedVideo() ? "not_enough_hints" : "no_connection");
}

void GameManager::ShowADRewardedVideo(std::function<void(bool)> completion) {
  GameEventWithPackAndLevel("Hint_Video_Trigger");
  SDK::Ads().ShowRewardedVideo(Placement, Tied(*this, std::move(completion)));
}

void GameManager::GiveHints(int amount) {
  progress_.hintAmount = AddClamped(progress_.hintAmount, amount);
  RefreshHintText();
  SaveNow();
}

void GameManager::ShowBanner(bool show) {
  isShowingBanner_ = show;
  if (show) {
    SDK::Ads().ShowBanner(BannerPosition::Bottom);
  } else {
    SDK::Ads().HideBanner();
  }
}

// Unlike GiveHints, this writes nothing: the new total reaches the document with the next SaveNow.
void GameManager::IncreaseStarAmount(int amount) {
  progress_.starAmount = AddClamped(progress_.starAmount, amount);
  AnnounceStars();
}

void GameManager::AnnounceStars() const {
  if (GameEventManager* events = GameEventManager::Instance()) events->SendStarsIncreased();
}

void GameManager::SoundUpdate() {
  const Ref<Shell> shell = Shell::Instance();
  const bool on = shell && shell->SoundEnabled();
  if (soundOnImage) soundOnImage->SetActive(on);
  if (soundOffImage) soundOffImage->SetActive(!on);
  if (levelpack::SoundManager* sounds = levelpack::SoundManager::Instance()) {
    sounds->SetSoundTypeOnOff(levelpack::SoundType::SoundEffect, on);
    // Music is switched off whatever the player's setting; the mute button rules the effects.
    sounds->SetSoundTypeOnOff(levelpack::SoundType::Music, false);
  }
}

void GameManager::OnClickMuteButton() {
  if (const Ref<Shell> shell = Shell::Instance()) shell->SetSoundEnabled(!shell->SoundEnabled());
  SoundUpdate();
}

bool GameManager::IsPackLocked(const PackInfo& pack) const {
  return !DebugUnlockAllPacks() && progress_.IsPackLocked(pack);
}

void GameManager::OnActiveLevelCompleted(const std::string&, const levelpack::EventData& data) {
  if (!activePack_ || !activeLevel_ || !activeSave_) {
    return Log::Error("[GameManager] ActiveLevelCompleted | There is no active level");
  }
  const std::optional<int> moves = GameEventManager::Moves(data);
  if (!moves) return Log::Error("[GameManager] ActiveLevelCompleted | The event carries no move count");
  isPlaying_ = false;
  // The end is reported first, from the record as played; then CompleteLevel drops that record
  // from the progress, while activeSave_ keeps it alive. The save follows the progress changes and
  // precedes the popup, so what was earned is already stored when the popup opens.
  GameEndEvent(GameEndReason::Win, "Win");
  const LevelCompletion completion =
      progress_.CompleteLevel(*activeLevel_, activePack_->LevelCount(), numLevelsForGift, bundleInfos_);
  // Set on each completion, to null as well, so that a pack opened by an earlier level is not
  // announced again.
  unlockedPack_ = completion.unlockedPack;
  if (!completion.alreadyEarned) AnnounceStars();
  RefreshHintText();
  RefreshLevelButtons();
  SaveNow();
  // The level number counts from 1, while previousCount is a count of levels: finishing index 24
  // for the first time, after index 23, passes 24 as the previous count and 25 as the level.
  ShowLevelComplete({completion.isLastLevel, *moves, static_cast<int>(activeLevel_->LinePositions().size()),
                     completion.alreadyEarned, completion.isNew, completion.giftAwarded, completion.previousCount,
                     activeLevel_->LevelIndex() + 1, numLevelsForGift, activePack_->LevelCount()},
                    &GameManager::OnLevelCompletePopupClosed);
}

// When a pack has opened, its popup takes the place of the chosen step, which is dropped and not
// run later.
void GameManager::ShowNewPackOr(const std::function<void()>& otherwise) {
  if (!unlockedPack_) return otherwise();
  ShowPopup("new_pack_unlocked", {unlockedPack_});
}

// The cancelled flag is not read; the action text alone decides, and one that matches no branch
// changes nothing.
void GameManager::OnLevelCompletePopupClosed(bool, const levelpack::PopupData& outData) {
  const std::string action = levelpack::LevelCompleteAction(outData, "back_to_level_list");
  levelpack::ScreenManager* screens = levelpack::ScreenManager::Registered();
  if (action == "next_level") {
    ShowNewPackOr([this] {
      // After the pack's last level NextLevel has gone to the bundles and hidden the banner, so it
      // is not shown again.
      if (NextLevel()) ShowBanner(true);
    });
  } else if (action == "replay") {
    // CompleteLevel has dropped the record, so there is nothing to resume and the level begins
    // anew.
    if (activePack_ && activeLevel_) StartLevel(*activePack_, *activeLevel_, "Win");
    ShowBanner(true);
  } else if (action == "back_to_level_list") {
    if (screens) screens->Back();
    ShowBanner(false);
  } else if (action == "back_to_bundle_list") {
    ShowNewPackOr([this, screens] {
      if (screens) screens->BackTo(levelpack::ScreenIds::kBundles);
      ShowBanner(false);
    });
  }
}

}  // namespace zen::dot_connect
