/*
 * Takes a level from its start to its reported end and settles what a win brings. StartLevel
 * enters the level and begins play behind an interstitial; the completion event then reports the
 * win, updates the progress, gives the star, saves and opens the popup, whose answer picks the
 * next step. During play activeSave_ points into the progress, and after a win at finishedSave_,
 * so there is still a save to read. Leaving the level clears it.
 */
#include "games/levelpack/block_escape/game_manager.h"

#include <utility>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "games/levelpack/block_escape/game_events.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/packs/level_complete_card.h"
#include "games/levelpack/packs/level_flow.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/payload.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"

namespace zen::block_escape {
namespace {

using levelpack::BasePayload;

}  // namespace

void GameManager::OnCreate() {
  SingletonComponent::OnCreate();
  // With nothing saved yet, progress_ keeps its defaults.
  if (const Json* saved = RegisterSave()) progress_ = GameProgress::Load(*saved);
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->RegisterEventHandler(GameEventManager::ActiveLevelCompleted, *this, &GameManager::OnActiveLevelCompleted);
  }
}

void GameManager::OnStart() {
  levelpack::ScreenManager* screens = levelpack::ScreenManager::Instance();
  // A hook set by the scene is kept. In this one the order matters: GameEndEvent needs the active
  // save, which SaveGameDataOnExitLevel clears.
  if (screens && !screens->hooks.endGame) {
    screens->hooks.endGame = Tied(*this, [this] {
      GameEndEvent(GameEndReason::Discontinue, MainScreen);
      SaveGameDataOnExitLevel();
    });
  }
  settings_ = BlockEscapeRemoteConfig::Configuration();
  if (settings_.packPrices) {
    for (BundleInfo& bundle : bundleInfos_) bundle.SetPackPrice(*settings_.packPrices);
  }
}

void GameManager::OnUpdate() {
  // Play time stands still while isPlaying_ is false, as it is after a win.
  if (isPlaying_ && activeSave_) levelpack::AdvancePlayClock(activeSave_->time);
}

void GameManager::StartLevel(PackInfo& pack, LevelData& level, const std::string& screen) {
  const auto started = EnterLevel(pack, level);
  // When EnterLevel gives no start, the active save stays as it was, and neither a report nor an
  // ad follows.
  if (!started) return;
  const auto [save, type] = *started;
  // Must be moved before the reset below: after a win it points into finishedSave_ and would be
  // left dangling.
  activeSave_ = save;
  finishedSave_.reset();
  // The start is reported before the interstitial, while play begins only once that is over.
  GameStartEvent(type, screen);
  ShowADInterstitial([this] { OnLevelStarted(); });
}

void GameManager::OnLevelStarted() { BeginPlay(); }

void GameManager::GameStartEvent(GameStartType type, const std::string& screen) {
  levelpack::ReportGameStart(type, screen, BasePayload(*activeLevel_));
}

void GameManager::ShowADInterstitial(std::function<void()> action) { StartBehindAd(Placement, std::move(action)); }

void GameManager::ShowADReward(std::function<void(bool)> action) {
  SDK::Ads().ShowRewardedVideo(Placement, Tied(*this, std::move(action)));
}

void GameManager::NextLevel() {
  if (!IsActiveDataAvailable()) return Log::Error("[GameManager] NextLevel | Data is null");
  const int next = activeLevel_->LevelIndex() + 1;
  // After the pack's last level nothing starts: in a pack of 20, index 19 gives 20, which is not
  // below the count.
  if (next < activePack_->LevelCount()) StartLevel(*activePack_, activePack_->LevelDatas()[next], WinScreen);
}

bool GameManager::TryUseHint() {
  if (!IsActiveDataAvailable()) {
    Log::Error("[GameManager] TryUseHint | Data is null");
    return false;
  }
  // A second request on the same save is refused without a popup and spends nothing.
  if (activeSave_->hintUsed) return false;
  levelpack::CurrencyManager* currencies = levelpack::CurrencyManager::Instance();
  // The debug switch is tested first, so a free hint never reaches TrySpend.
  if (DebugFreeHints() || (currencies && currencies->TrySpend(Hints, 1))) {
    activeSave_->hintUsed = true;
    return true;
  }
  if (levelpack::PopupManager* popups = levelpack::PopupManager::Instance()) popups->Show("not_enough_coins");
  return false;
}

bool GameManager::IsPackLocked(const PackInfo& pack) const {
  return !DebugUnlockAllPacks() && progress_.IsPackLocked(pack, levelpack::CurrencyAmount(Stars));
}

bool GameManager::TryUnlockPackWithCoins(PackInfo& pack) {
  levelpack::CurrencyManager* currencies = levelpack::CurrencyManager::Instance();
  // Payment comes first: if it is refused, the pack is not recorded as unlocked and nothing is
  // saved.
  if (!currencies || !currencies->TrySpend(Stars, pack.unlockAmount)) return false;
  progress_.unlockedPacks.insert(pack.packId);
  SaveNow();
  return true;
}

void GameManager::GameEndEvent(GameEndReason reason, const std::string& screenName) {
  if (!activeLevel_ || !activeSave_) return Log::Error("[GameManager] GameEndEvent | Data is null");
  const LevelSaveData& save = *activeSave_;
  // On target means no more moves than the level's stored solution has.
  const bool onTarget = save.movesMade <= static_cast<int>(activeLevel_->MovesToComplete().size());
  Payload payload = BasePayload(*activeLevel_);
  // With a solution of 12 moves, a win in 12 scores 2, a win in 13 scores 1, and an end without a
  // win scores 0.
  payload["score"] = std::to_string(reason != GameEndReason::Win ? 0 : onTarget ? 2 : 1);
  payload["game_length"] = ToText(save.time);
  payload["move_count"] = std::to_string(save.movesMade);
  // Undos held, resets used and hint used, in that order: "3,1,0" is three undos, one reset and no
  // hint.
  payload["details"] = fmt::format("{},{},{}", save.undos.size(), save.resetUsedCounter, save.hintUsed ? 1 : 0);
  SDK::Analytics().LogGameEnd(reason, screenName, std::move(payload));
}

void GameManager::OnActiveLevelCompleted(const std::string&, const levelpack::EventData&) {
  if (!IsActiveDataAvailable()) return Log::Error("[GameManager] ActiveLevelCompleted | Data is null");
  isPlaying_ = false;
  GameEndEvent(GameEndReason::Win, WinScreen);
  // The save leaves the progress, but the popup and a later end report still read it.
  finishedSave_ = *activeSave_;
  const int movesMade = finishedSave_->movesMade;
  // Read before the new star is given; CompleteLevel adds that star itself when it looks for a
  // newly opened pack.
  const int stars = levelpack::CurrencyAmount(Stars);
  const LevelCompletion completion = progress_.CompleteLevel(*activeLevel_, activePack_->LevelCount(), movesMade, stars,
                                                             settings_.levelsForGift, bundleInfos_);
  // CompleteLevel erased the entry that activeSave_ pointed to, so the pointer is turned to the
  // copy before anything reads it again.
  activeSave_ = &*finishedSave_;
  unlockedPack_ = completion.unlockedPack;
  if (completion.starNow) {
    if (levelpack::CurrencyManager* currencies = levelpack::CurrencyManager::Instance()) currencies->Give(Stars, 1);
  }
  SaveNow();
  // The popup gets the counts from before and after this level, and its closing leads to
  // OnLevelCompletePopupClosed.
  ShowLevelComplete({completion.first, completion.hadStar, completion.starNow, completion.lastOfPack, completion.before,
                     completion.after, settings_.levelsForGift, settings_.giftedHints,
                     static_cast<int>(activeLevel_->MovesToComplete().size()), movesMade},
                    &GameManager::OnLevelCompletePopupClosed);
}

void GameManager::OnLevelCompletePopupClosed(bool, const levelpack::PopupData& outData) {
  // A close without an action does nothing.
  const std::string action = levelpack::LevelCompleteAction(outData);
  levelpack::ScreenManager* screens = levelpack::ScreenManager::Instance();
  if (action == "next_level") {
    // If a pack was opened, its popup comes first, and the next level waits for that popup's
    // callback.
    if (!unlockedPack_) return NextLevel();
    if (levelpack::PopupManager* popups = levelpack::PopupManager::Instance()) {
      popups->Show("new_pack_unlocked", {unlockedPack_});
    }
  } else if (action == "back_to_level_list") {
    if (screens) screens->Back();
  } else if (action == "back_to_bundle_list") {
    if (screens) screens->BackTo(levelpack::ScreenIds::kBundles);
  } else if (action == "replay") {
    // The completed save has left the progress, so a replay does not resume it.
    if (activePack_ && activeLevel_) StartLevel(*activePack_, *activeLevel_, WinScreen);
  }
}

}  // namespace zen::block_escape
