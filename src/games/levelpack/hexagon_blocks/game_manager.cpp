/*
 * Runs a level from its start to the choice made in the completion popup. StartLevel points
 * activeSave_ at the level's save and hands over to an interstitial, whose callback begins play.
 * Each drop then goes through SetShapePlaced, which writes to that save and either stores it or,
 * once the grid is full, goes on to ActiveLevelComplete. Completion swaps activeSave_ to a copy
 * the manager owns, updates progress and currencies, and opens the popup. The answer comes back to
 * OnLevelCompletePopupClosed, which starts the next level or changes screens.
 */
#include "games/levelpack/hexagon_blocks/game_manager.h"

#include <chrono>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/input.h"
#include "engine/canvas/screenshots.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"
#include "games/levelpack/hexagon_blocks/game_events.h"
#include "games/levelpack/hexagon_blocks/hexagon_application.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/packs/bundle_screen.h"
#include "games/levelpack/packs/level_complete_card.h"
#include "games/levelpack/packs/level_flow.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::hexagon_blocks {
namespace {

using levelpack::CurrencyManager;
using levelpack::PopupManager;
using levelpack::ScreenManager;

using levelpack::BasePayload;

}  // namespace

void GameManager::OnCreate() {
  SingletonComponent::OnCreate();
  // With nothing saved yet, progress_ keeps its default state.
  if (const Json* saved = RegisterSave()) progress_ = GameProgress::Load(*saved);
}

// Falls back to Square without an application, as HexagonRemoteConfig::Key does, so that
// completion and remote prices agree on the mode.
int GameManager::CurrentGameMode() const {
  const HexagonApplication* application = HexagonApplication::Instance();
  return static_cast<int>(application ? application->gameMode : HexagonApplication::GameMode::Square);
}

void GameManager::GameStart() {
  const std::optional<HexagonConfiguration> config = HexagonRemoteConfig::Configuration();
  // A missing configuration, or one without prices, leaves the bundles' prices as they are.
  if (!config || !config->PackPrices) return;
  for (BundleInfo& bundle : bundleInfos_) bundle.SetPackPrice(*config->PackPrices);
}

void GameManager::OnUpdate() {
  // Time counts only while isPlaying_ holds; StartLevel clears it, so the wait behind the ad is
  // not added to the level's time.
  if (isPlaying_ && activeSave_) levelpack::AdvancePlayClock(activeSave_->time);
  // A development aid, as on the phone: the screen as it stands, named by the moment.
  if (Slot<Input>().TakeKeyPress(Key::S)) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Slot<Clock>().Utc());
    const auto millis = now.time_since_epoch().count();
    Slot<Screenshots>().Save(Slot<DataFolder>().Path() / (std::to_string(millis) + ".png"));
  }
}

void GameManager::StartLevel(PackInfo& pack, LevelData& level, const std::string& screenName) {
  const auto started = EnterLevel(pack, level);
  // Returning here leaves the previous activeSave_ and finishedSave_ as they were.
  if (!started) return;
  const auto [save, type] = *started;
  activeSave_ = save;
  // Dropped only after activeSave_ has moved on, since after a win that pointer refers to this
  // very copy.
  finishedSave_.reset();
  isPlaying_ = false;
  levelpack::ReportGameStart(type, screenName, BasePayload(level));
  ShowADInterstitial([this] { OnLevelStarted(); });
}

void GameManager::OnLevelStarted() { BeginPlay(); }

void GameManager::ShowADInterstitial(std::function<void()> onDone) { StartBehindAd(Placement, std::move(onDone)); }

void GameManager::ShowADReward(std::function<void(bool)> onResult) {
  // Reported before the video is requested, so it counts requests whatever their result.
  GameEventWithPackAndLevel("Hint_Video_Trigger");
  SDK::Ads().ShowRewardedVideo(Placement, Tied(*this, std::move(onResult)));
}

void GameManager::NextLevel() {
  if (!activePack_ || !activeLevel_) return Log::Error("[GameManager] NextLevel | Level data is null");
  // Level indices start at 0: in a pack of 30, index 29 gives next = 30, which fails the test
  // below, and nothing starts.
  const int next = activeLevel_->LevelIndex() + 1;
  if (next < activePack_->LevelCount()) {
    StartLevel(*activePack_, activePack_->LevelDatas()[next], levelpack::ScreenNames::kWin);
  }
}

void GameManager::SetShapePlaced(const Shape& shape, std::optional<CellPos> cell) {
  if (!activeLevel_ || !activeSave_) return Log::Error("[GameManager] SetShapePlaced | Level data is null");
  auto& placements = activeSave_->placedCellPositions;
  // placedCellPositions holds one entry per shape, addressed by shape.index, so the index is
  // checked before anything is written.
  if (shape.index < 0 || shape.index >= static_cast<int>(placements.size())) {
    return Log::Error("[GameManager] SetShapePlaced | The level has no shape {}", shape.index);
  }
  placements[shape.index] = cell;
  // Only a drop onto the grid counts as a move; a return to the tray clears the entry and leaves
  // the count alone. The early return below skips SaveNow because ActiveLevelComplete saves for
  // itself.
  if (cell) activeSave_->moves += 1;
  if (cell && CheckActiveLevelCompleted()) return ActiveLevelComplete();
  // Every drop is kept at once: a process that is killed loses at most the drag under way.
  SaveNow();
}

bool GameManager::CheckActiveLevelCompleted() const {
  if (!activeLevel_ || !activeSave_) return false;
  // The board's callback takes precedence when it is set; otherwise the answer is worked out from
  // the stored placements.
  return isAnySpaceLeft ? !isAnySpaceLeft() : !AnyFreeCellLeft(*activeLevel_, *activeSave_);
}

// The order matters: the end report and the copy of the save come before CompleteLevel, which
// takes the save out of the progress, and the currencies are granted before SaveNow.
void GameManager::ActiveLevelComplete() {
  isPlaying_ = false;
  GameEndEvent(GameEndReason::Win, levelpack::ScreenNames::kWin);
  // The save leaves the progress, but the popup and a later end report still read it.
  finishedSave_ = *activeSave_;
  // Without this switch activeSave_ would point at an entry that CompleteLevel removes.
  activeSave_ = &*finishedSave_;
  const LevelCompletion completion =
      progress_.CompleteLevel(*activeLevel_, activePack_->LevelCount(), levelpack::CurrencyAmount(Stars),
                              numLevelsForGift, bundleInfos_, CurrentGameMode());
  // Kept in a member because it is needed again only when the popup closes.
  unlockedPack_ = completion.unlockedPack;
  if (CurrencyManager* currencies = CurrencyManager::Instance()) {
    if (completion.star) currencies->Give(Stars, 1);
    if (completion.gift) currencies->Give(Hints, hintsPerGift);
  }
  SaveNow();
  ShowLevelComplete({completion.isLastLevel, completion.isNew, completion.gift, completion.before, completion.number,
                     numLevelsForGift, hintsPerGift},
                    &GameManager::OnLevelCompletePopupClosed);
  // Listeners hear of the completion last, after the progress has been updated and saved.
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->SendEvent(GameEventManager::ActiveLevelCompleted, {});
  }
}

void GameManager::OnLevelCompletePopupClosed(bool, const levelpack::PopupData& data) {
  const std::string action = levelpack::LevelCompleteAction(data, "back_to_level_list");
  ScreenManager* screens = ScreenManager::Instance();
  if (action == "next_level") {
    // A newly unlocked pack is announced in place of starting the next level.
    if (!unlockedPack_) return NextLevel();
    if (PopupManager* popups = PopupManager::Instance()) {
      popups->Show(levelpack::PackPopupIds::kNewPackUnlocked, {unlockedPack_});
    }
  } else if (action == "back_to_level_list") {
    if (screens) screens->Back();
  } else if (action == "back_to_bundle_list") {
    if (screens) screens->BackTo(levelpack::ScreenIds::kBundles);
  }
}

void GameManager::ResetActiveLevel() {
  if (!activeLevel_ || !activeSave_) return Log::Error("[GameManager] ResetActiveLevel | Level data is null");
  // Entries are emptied one by one and the vector keeps its length, since SetShapePlaced rejects
  // an index beyond it.
  for (auto& placed : activeSave_->placedCellPositions) placed.reset();
  SaveNow();
}

std::optional<int> GameManager::TryUseHint() {
  if (!activeLevel_ || !activeSave_) {
    Log::Error("[GameManager] TryUseHint | Level data is null");
    return std::nullopt;
  }
  const std::vector<int> candidates = HintCandidates(*activeLevel_, *activeSave_);
  // Tested before spending, so no hint is charged when no shape is left to show.
  if (candidates.empty()) return std::nullopt;
  if (!DebugFreeHints()) {
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (!currencies || !currencies->TrySpend(Hints, 1)) return std::nullopt;
  }
  const int shape = candidates[Slot<Random>().Range(0, static_cast<int>(candidates.size()))];
  // Recorded in the save, so the hint outlasts a restart of the level's screen.
  activeSave_->hintsPlaced.push_back(shape);
  SaveNow();
  return shape;
}

bool GameManager::IsPackLocked(const PackInfo& pack) const {
  // The star amount is read at each call, so a pack's state follows the current balance without a
  // separate unlock step.
  return !DebugUnlockAllPacks() && levelpack::IsPackLocked(pack, levelpack::CurrencyAmount(Stars),
                                                           progress_.unlockedPacks, levelpack::CoinsPacks::Open);
}

void GameManager::GameEndEvent(GameEndReason reason, const std::string& screenName) {
  if (!activeLevel_ || !activeSave_) return Log::Error("[GameManager] GameEndEvent | Level data is null");
  Payload payload = BasePayload(*activeLevel_);
  // After a win these values come from the same save that was being played, as this runs before
  // the copy is made.
  payload["game_length"] = ToText(activeSave_->time);
  payload["move_count"] = ToText(activeSave_->moves);
  SDK::Analytics().LogGameEnd(reason, screenName, std::move(payload));
}

}  // namespace zen::hexagon_blocks
