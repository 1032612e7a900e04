#include "games/small/sliding/game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/input.h"
#include "engine/core/format.h"
#include "games/small/common/progress.h"
#include "games/small/common/saved_game.h"
#include "games/small/common/screen_name.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/rules/shuffle.h"
#include "games/small/sliding/screens/game_over_screen.h"
#include "games/small/sliding/screens/new_game_field_select_screen.h"
#include "games/small/sliding/screens/tutorial_screen.h"
#include "games/small/sliding/sliding_config.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "shell/lobby_shell.h"
#include "shell/single_screen_tutorial_controller.h"
#include "shell/storage/zentile_prefs.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::SlidingPuzzle {
namespace {

namespace ScreenName = Small::ScreenName;
namespace Remote = SlidingPuzzleRemoteConfig;

constexpr Small::SavedGame<FieldState> kSavedGame{"numslide_field_state_v2"};
constexpr char kAvailableSwapsKey[] = "AvailableSwaps";
constexpr char kGameCountKey[] = "Numslide_GameCount";
constexpr char kNewGamePlacement[] = "numslide_newgame";
constexpr char kSwapPlacement[] = "numslide_swap";
constexpr int kSwapsPerVideo = 3;
constexpr Seconds kPauseBeforeShuffle = 300ms;

Small::Records RecordsOf(const FieldState& state) { return Small::Records(fmt::format("[{}]", state.difficulty)); }

void LogStart(int size, GameStartType type, const std::string& screenName) {
  SDK::Analytics().LogGameStart(type, screenName, {{"difficulty", ToText(size)}});
}

void LogEnd(const FieldState& state, GameEndReason reason, const std::string& screenName) {
  SDK::Analytics().LogGameEnd(reason, screenName,
                              {{"difficulty", ToText(state.size)},
                               {"game_length", ToText(state.currentTime)},
                               {"move_count", ToText(state.currentMoves)}});
}

bool IsTutorialDue() {
  return LobbyShell::GetGamesStarted(Shell::Instance()->CurrentSubgameName.value_or("")) == 0 &&
         SingleScreenTutorialController::ShowTutorial();
}

float CurrentShuffleMultiplier() {
  const bool easy = ZentilePrefs::GetInt(kGameCountKey) <= Remote::EasyGamesCount();
  return easy ? Remote::ShuffleMultiplierEasyGames() : Remote::ShuffleMultiplier();
}

}  // namespace

void GameController::OnStart() {
  navigation_ = GetNode().GetInParents<INavigation>();
  views_.board->onTap = Tied(*this, [this](TileController& view) { OnTileTapped(view); });
  availableSwaps_ = std::max(ZentilePrefs::GetInt(kAvailableSwapsKey), 0);
  ChangeInputMode(InputMode::Swipe);

  fieldState_ = kSavedGame.Load();
  const bool fromSelector = Small::OpenedFromSelector();
  if (fieldState_ && !fromSelector) {
    CreatePuzzle();
    isPlaying_ = true;
    if (!GameOver()) return LogStart(fieldState_->size, GameStartType::Continue, ScreenName::kLobby);
  }
  navigation_->Push<NewGameFieldSelectScreen>(
      {.ShowCloseButton = false, .ScreenName = fromSelector ? ScreenName::kGameSelectPopup : ScreenName::kLobby});
}

void GameController::OnUpdate() {
  if (Slot<Input>().WasKeyPressed(Key::Space)) OnClickSwapButton();
  if (!fieldState_) return;

  const bool clockRuns = isPlaying_ && fieldState_->currentMoves > 0;
  if (clockRuns && Small::AdvancePlayTime(fieldState_->currentTime, Slot<Clock>().FrameTime())) SaveGame();
  views_.chips.Show(fieldState_->currentMoves, fieldState_->currentTime);

  if (isPlaying_ && !views_.board->IsMoving() && GameOver()) {
    LogEnd(*fieldState_, GameEndReason::Win, ScreenName::kWin);
    ShowGameOver();
  }
}

void GameController::StartGame(int fieldSize, GameStartType type, const std::string& screenName) {
  if (fieldState_ && !GameOver()) LogEnd(*fieldState_, GameEndReason::Abandon, screenName);
  StartGameInternal(fieldSize, type, screenName);
  SDK::Ads().ShowInterstitial(kNewGamePlacement, Tied(*this, [this] {
                                StopAllRoutines();
                                Shuffle();
                              }));
}

void GameController::StartGameInternal(int fieldSize, GameStartType type, const std::string& screenName) {
  if (IsTutorialDue()) navigation_->Push<TutorialScreen>({.ButtonText = "START GAME"});
  Shell::Instance()->ReportGameStart();
  LogStart(fieldSize, type, screenName);
  PrefsEx::Increment(ZentilePrefs::GetFullKey(kGameCountKey));

  StopAllRoutines();
  isPlaying_ = false;
  fieldState_ = FieldState::Solved(fieldSize);
  Looks::ChooseForNewGame();
  CreatePuzzle();
}

void GameController::CreatePuzzle() {
  swapOne_ = nullptr;
  views_.emptyNote->SetActive(false);
  views_.chips.ShowBest(RecordsOf(*fieldState_).Moves());
  views_.board->Show(*fieldState_, Looks::ForBoard(fieldState_->size));
}

Routine GameController::Shuffle() {
  const int steps = ShuffleSteps(CurrentShuffleMultiplier(), fieldState_->size);
  const bool animated = Remote::ShowShuffle();
  if (animated) co_await Delay(kPauseBeforeShuffle);
  co_await NextFrame();

  for (Shuffler shuffler(steps); shuffler.Step(*fieldState_, Slot<Random>());) {
    if (!animated) continue;
    SaveGame();
    views_.board->Follow(*fieldState_, Seconds(1) / steps);
    while (views_.board->IsMoving()) co_await NextFrame();
  }
  SaveGame();
  views_.board->Follow(*fieldState_, 0s);
  isPlaying_ = true;
  onGameStart.Raise();
}

void GameController::OnTileTapped(TileController& view) {
  if (!isPlaying_ || view.IsSliding() || view.IsHover()) return;
  if (inputMode_ == InputMode::Swap) return SwapTiles(view);
  if (views_.board->IsMoving() || !fieldState_->TryMoveTile(view.Number())) return;

  SaveGame();
  views_.board->Follow(*fieldState_, GameTileSpeed);
  onSlide.Raise();
  ++fieldState_->currentMoves;
}

void GameController::OnClickSwapButton() {
  if (inputMode_ == InputMode::Swap) return CancelSwap();
  if (availableSwaps_ > 0) return ChangeInputMode(InputMode::Swap);
  SDK::Ads().ShowRewardedVideo(kSwapPlacement, Tied(*this, [this](bool rewarded) {
                                 if (!rewarded) return views_.swaps.ShowRefusal();
                                 SetAvailableSwaps(availableSwaps_ + kSwapsPerVideo);
                                 ChangeInputMode(InputMode::Swap);
                               }));
}

void GameController::SwapTiles(TileController& view) {
  const auto first = std::exchange(swapOne_, nullptr);
  if (!first) {
    swapOne_ = view;
    return view.StartHover();
  }
  if (first.Get() == &view) return view.EndHover(view.Place());

  fieldState_->Swap(first->Number(), view.Number());
  const Cell secondPlace = view.Place();
  view.EndHover(first->Place());
  first->EndHover(secondPlace);
  ++fieldState_->currentMoves;
  SetAvailableSwaps(availableSwaps_ - 1);
  SaveGame();
  ChangeInputMode(InputMode::Swipe);
  onSwap.Raise();
}

void GameController::CancelSwap() {
  if (const auto picked = std::exchange(swapOne_, nullptr)) picked->EndHover(picked->Place());
  ChangeInputMode(InputMode::Swipe);
}

void GameController::SetAvailableSwaps(int count) {
  availableSwaps_ = count;
  ZentilePrefs::SetInt(kAvailableSwapsKey, count);
  ZentilePrefs::Save();
}

void GameController::ChangeInputMode(InputMode mode) {
  inputMode_ = mode;
  views_.swaps.Refresh(availableSwaps_, mode);
}

void GameController::SwitchGameMode(bool useColorSlide) {
  if (views_.board->IsMoving()) return;
  Looks::SetUseColorSlide(useColorSlide);
  if (!fieldState_) return;
  SaveGame();
  CreatePuzzle();
}

bool GameController::GameOver() {
  const bool solved = fieldState_->IsSolved();
  if (solved) isPlaying_ = false;
  return solved;
}

void GameController::ForceGameOver() {
  isPlaying_ = false;
  if (fieldState_) ShowGameOver();
}

void GameController::ShowGameOver() {
  onGameComplete.Raise();
  const auto result = RecordsOf(*fieldState_).Submit(fieldState_->currentMoves, fieldState_->currentTime);
  if (Looks::UseColorSlide()) {
    navigation_->Push<ColorSlideGameOverScreen>(result);
  } else {
    navigation_->Push<GameOverScreen>(result);
  }
}

void GameController::GoHome() const {
  if (fieldState_) LogEnd(*fieldState_, GameEndReason::Discontinue, ScreenName::kMain);
  Shell::Instance()->GoToLobby();
}

void GameController::SaveGame() const { kSavedGame.Save(*fieldState_); }

}  // namespace zen::SlidingPuzzle
