/*
 * Runs a sliding puzzle from start to end screen. StartGame puts up a solved board, and Shuffle
 * mixes it after the ad; from then on taps go through OnTileTapped to a slide or a swap, and both
 * end in CountMove, which tests for the win and saves. OnUpdate runs the clock and opens the end
 * screen once the board is at rest. The optional field state is shared by nearly every step, and
 * isPlaying_ keeps taps and the clock out while a board is being shuffled or is already won.
 */
#include "games/small/sliding/game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/input.h"
#include "engine/core/format.h"
#include "games/small/common/end_page.h"
#include "games/small/common/game_page.h"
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

// Records are kept apart by difficulty: a board of size 3 uses "[0]", one of size 4 uses "[1]".
Small::Records RecordsOf(const FieldState& state) { return Small::Records(fmt::format("[{}]", state.difficulty)); }

// The logged "difficulty" is the board's size, 3 for the smallest, and not FieldState::difficulty,
// which starts at 0. LogGameEnded sends the same figure, so starts and ends can be matched.
void LogStart(int size, GameStartType type, const std::string& screenName) {
  SDK::Analytics().LogGameStart(type, screenName, {{"difficulty", ToText(size)}});
}

bool IsTutorialDue() {
  return LobbyShell::GetGamesStarted(Shell::Instance()->CurrentSubgameName.value_or("")) == 0 &&
         SingleScreenTutorialController::ShowTutorial();
}

// The count already includes the game being started, as StartGameInternal raises it before Shuffle
// asks. With an EasyGamesCount of 3, games 1 to 3 are easy.
float CurrentShuffleMultiplier() {
  const bool easy = ZentilePrefs::GetInt(kGameCountKey) <= Remote::EasyGamesCount();
  return easy ? Remote::ShuffleMultiplierEasyGames() : Remote::ShuffleMultiplier();
}

}  // namespace

void GameController::OnStart() {
  navigation_ = GetNode().GetInParents<INavigation>();
  views_.board->TileTapped.Connect(*this, &GameController::OnTileTapped);
  availableSwaps_ = std::max(ZentilePrefs::GetInt(kAvailableSwapsKey), 0);
  ChangeInputMode(InputMode::Swipe);

  fieldState_ = kSavedGame.Load();
  const bool fromSelector = Small::OpenedFromSelector();
  // When the game was opened from the selector, a loaded save stays in fieldState_ without being
  // shown. StartGame can then still log it as abandoned.
  if (fieldState_ && !fromSelector) {
    CreatePuzzle();
    isPlaying_ = true;
    // GameOver clears isPlaying_ again if the save is solved, and control falls through to the
    // choice of a size.
    if (!GameOver()) return LogStart(fieldState_->size, GameStartType::Continue, ScreenName::kLobby);
  }
  navigation_->Push<NewGameFieldSelectScreen>(
      {.ShowCloseButton = false, .ScreenName = fromSelector ? ScreenName::kGameSelectPopup : ScreenName::kLobby});
}

void GameController::OnUpdate() {
  if (Slot<Input>().WasKeyPressed(Key::Space)) OnClickSwapButton();
  // This also guards the dereferences of fieldState_ below: the board is filled by CreatePuzzle,
  // which needs a state.
  if (views_.board->IsEmpty()) return;

  // Time starts to count with the first move, so looking at a fresh board is free.
  const bool clockRuns = isPlaying_ && fieldState_->currentMoves > 0;
  if (clockRuns && Small::AdvancePlayTime(fieldState_->currentTime, Slot<Clock>().FrameTime())) SaveGame();
  views_.chips.Show(fieldState_->currentMoves, fieldState_->currentTime);

  // The end shows a likeness of the board, which is taken once the last tile is seen in its cell.
  if (win_ && views_.board->IsAtRest()) ShowGameOver(*std::exchange(win_, std::nullopt));
}

void GameController::StartGame(int fieldSize, GameStartType type, const std::string& screenName) {
  // This must come before StartGameInternal, which replaces the state whose figures are logged. A
  // solved game is skipped, as its win has been logged by CountMove.
  if (fieldState_ && !GameOver()) LogGameEnded(GameEndReason::Abandon, screenName);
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

  // A shuffle left over from the last start would go on sliding tiles of the new board, and a win
  // still waiting in win_ would open its end screen over the new game.
  StopAllRoutines();
  isPlaying_ = false;
  win_.reset();
  fieldState_ = FieldState::Solved(fieldSize);
  Looks::ChooseForNewGame();
  CreatePuzzle();
}

void GameController::CreatePuzzle() {
  // A tile already picked for a swap belongs to the board that is about to be replaced.
  picker_.Cancel();
  views_.chips.ShowBest(RecordsOf(*fieldState_).Moves());
  views_.board->Show(*fieldState_, Looks::ForBoard(fieldState_->size));
}

Routine GameController::Shuffle() {
  const int steps = ShuffleSteps(CurrentShuffleMultiplier(), fieldState_->size);
  const bool animated = Remote::ShowShuffle();
  if (animated) co_await Delay(kPauseBeforeShuffle);
  co_await NextFrame();

  // Only the outcome is saved, and at once: no step waits for the disk, and no game is resumed half mixed.
  FieldState mixed = *fieldState_;
  // The slides are worked out on a copy and then replayed on fieldState_, which therefore ends
  // equal to the state just saved.
  const auto slides = Mix(mixed, steps, Slot<Random>());
  kSavedGame.Save(mixed);

  // The animation shares one second among the steps, so 50 steps take 20 ms each. The division
  // relies on ShuffleSteps returning at least 1. If Mix needed a further round, the replay lasts
  // longer.
  const Seconds tileSpeed = animated ? Seconds(1) / steps : 0s;
  for (const int number : slides) {
    fieldState_->TryMoveTile(number);
    views_.board->Follow(*fieldState_, tileSpeed);
    while (views_.board->IsMoving()) co_await NextFrame();
  }
  // Up to here taps are ignored and the clock stands still.
  isPlaying_ = true;
  onGameStart.Raise();
}

void GameController::OnTileTapped(TileController& view) {
  if (!isPlaying_) return;
  if (inputMode_ == InputMode::Swap) return SwapTiles(view);
  // The order matters, as TryMoveTile changes the state: asked first, it would move a tile in the
  // rules while the view is still busy with the last slide.
  if (views_.board->IsMoving() || !fieldState_->TryMoveTile(view.Number())) return;

  views_.board->Follow(*fieldState_, GameTileSpeed);
  onSlide.Raise();
  // One tap is one move, even if it pushes several tiles.
  CountMove();
}

// Needs a state that has already taken the move. The counter goes up first, so that the winning
// move is part of the logged figures and of the records.
void GameController::CountMove() {
  ++fieldState_->currentMoves;
  // The win is recorded before the solved board is saved, as a solved save is never continued.
  if (GameOver()) {
    LogGameEnded(GameEndReason::Win, ScreenName::kWin);
    win_ = SubmitRecords();
  }
  SaveGame();
}

// The button cancels in swap mode, enters it if a swap is left, and otherwise offers the video.
// After a reward, 0 swaps become 3 and swap mode opens at once.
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
  const auto other = picker_.Pick(view);
  // The first pick yields nothing and waits for the second tile.
  if (!other) return;
  fieldState_->Swap(other->Number(), view.Number());
  // The swap is paid for here, after the exchange, so cancelling a half-made choice costs nothing.
  // The count is set before the mode, because ChangeInputMode passes it to the widgets.
  SetAvailableSwaps(availableSwaps_ - 1);
  ChangeInputMode(InputMode::Swipe);
  onSwap.Raise();
  CountMove();
}

void GameController::CancelSwap() {
  picker_.Cancel();
  ChangeInputMode(InputMode::Swipe);
}

// Stores the count at once but does not refresh the widgets; both callers follow it with
// ChangeInputMode, which does.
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
  // While a tile moves, the call has no effect at all: not even the preference is stored.
  if (views_.board->IsMoving()) return;
  Looks::SetUseColorSlide(useColorSlide);
  // A save that was loaded only to be abandoned is not on the board, and stays off it.
  if (views_.board->IsEmpty()) return;
  // During a shuffle the state is half mixed, while the save already holds the finished mix and
  // must not be overwritten.
  if (isPlaying_) SaveGame();
  CreatePuzzle();
}

void GameController::SwitchNextGame(bool useColorSlide) { Looks::SetUseColorSlide(useColorSlide); }

// Dereferences the state, so callers must make sure that there is one.
bool GameController::GameOver() {
  const bool solved = fieldState_->IsSolved();
  if (solved) isPlaying_ = false;
  return solved;
}

void GameController::ForceGameOver() {
  isPlaying_ = false;
  // Otherwise OnUpdate could open a second end screen for a win that was still waiting.
  win_.reset();
  if (fieldState_) ShowGameOver(SubmitRecords());
}

Small::GameOverScreenIntent GameController::SubmitRecords() {
  const auto result = RecordsOf(*fieldState_).Submit(fieldState_->currentMoves, fieldState_->currentTime);
  views_.chips.ShowBest(RecordsOf(*fieldState_).Moves());
  return result;
}

void GameController::ShowGameOver(const Small::GameOverScreenIntent& result) {
  onGameComplete.Raise();
  // Screens above the board are left first, so that the result is opened from the board.
  Small::ReturnToBoard(*navigation_);
  if (Looks::UseColorSlide()) {
    navigation_->Push<ColorSlideGameOverScreen>(result);
  } else {
    navigation_->Push<GameOverScreen>(result);
  }
}

void GameController::LogGameEnded(GameEndReason reason, const std::string& screenName) const {
  if (!fieldState_) return;
  SDK::Analytics().LogGameEnd(reason, screenName,
                              {{"difficulty", ToText(fieldState_->size)},
                               {"game_length", ToText(fieldState_->currentTime)},
                               {"move_count", ToText(fieldState_->currentMoves)}});
}

void GameController::SaveGame() const { kSavedGame.Save(*fieldState_); }

}  // namespace zen::SlidingPuzzle
