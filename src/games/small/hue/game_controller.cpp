/*
 * Runs a game from the choice of its size to the end screen. A tap goes through the picker to the
 * field state, which is what gets saved, while each frame advances the clock and tests for the
 * win. The field state must exist whenever `isPlaying_` is set, since the frame update reads it
 * unchecked. Starting a game replaces both the state and the save, and completing one submits its
 * result before the end screen opens.
 */
#include "games/small/hue/game_controller.h"

#include <vector>

#include "ads/manager/ad_manager.h"
#include "games/small/common/end_page.h"
#include "games/small/common/game_page.h"
#include "games/small/common/progress.h"
#include "games/small/common/records.h"
#include "games/small/common/remembered_choice.h"
#include "games/small/common/saved_game.h"
#include "games/small/common/screen_name.h"
#include "games/small/hue/hue_analytics.h"
#include "games/small/hue/hue_puzzle_application.h"
#include "games/small/hue/rules/new_puzzle.h"
#include "games/small/hue/screens/game_over_screen.h"
#include "games/small/hue/screens/new_game_field_select_screen.h"
#include "platform/core/prefs_ex.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"
#include "ui/sound/sound_effect.h"

namespace zen::HuePuzzle {
namespace {

namespace ScreenName = Small::ScreenName;

// Games already saved are found by this key, so changing it would lose them.
constexpr Small::SavedGame<FieldState> kSavedGame{"hue_field_state"};
constexpr Small::RememberedChoice kPreset{"hue_color_preset_name"};
constexpr char kGameCountKey[] = "GameCount";
constexpr char kNewGamePlacement[] = "hue_newgame";

const SoundEffect kPickSound{"hue/pick"};
const SoundEffect kSwapSound{"hue/swap"};

/// Black when the remembered preset is not in the list.
std::vector<Color> MakeGradient(GridSize size) {
  const auto preset = kPreset.FindIn(HuePuzzleApplication::Instance()->colors);
  return preset.value_or(SquareColorGradient{}).CalculateGradient(size.x, size.y);
}

}  // namespace

void GameController::OnStart() {
  navigation_ = GetNode().GetInParents<INavigation>();
  board_->TileTapped.Connect(*this, &GameController::SwapTiles);
  // The saved game is passed over here but not deleted: it stays until a chosen size starts a new
  // game and overwrites it.
  if (Small::OpenedFromSelector()) return AskForFirstSize(ScreenName::kGameSelectPopup);

  fieldState_ = kSavedGame.Load();
  if (fieldState_) {
    CreatePuzzle();
    isPlaying_ = true;
    // A save that is already solved is not continued. `GameOver` then clears `isPlaying_` again,
    // and the player is asked for a size instead.
    if (!GameOver()) return LogGameStart(*fieldState_, GameStartType::Continue, ScreenName::kLobby);
  }
  AskForFirstSize(ScreenName::kLobby);
}

void GameController::AskForFirstSize(const std::string& screenName) const {
  navigation_->Push<NewGameFieldSelectScreen>({GameStartType::New, screenName}).HideCloseButton();
}

void GameController::OnUpdate() {
  if (!isPlaying_) return;
  if (Small::AdvancePlayTime(fieldState_->currentTime, Slot<Clock>().FrameTime())) kSavedGame.Save(*fieldState_);
  chips_.Show(fieldState_->currentMoves, fieldState_->currentTime);
  // The win is not tested while a tile hovers, so the end screen waits for the board to come to
  // rest. The order matters, because `GameOver` stops play as soon as it finds the board solved.
  if (!board_->IsAnyHovering() && GameOver()) {
    LogGameEnded(GameEndReason::Win);
    CompleteGame();
  }
}

bool GameController::GameOver() {
  const bool solved = fieldState_->IsSolved();
  if (solved) isPlaying_ = false;
  return solved;
}

void GameController::StartGame(GridSize fieldSize, GameStartType type, const std::string& screenName) {
  StartGameInternal(fieldSize, type, screenName);
  SDK::Ads().ShowInterstitial(kNewGamePlacement);
}

void GameController::StartGameInternal(GridSize fieldSize, GameStartType type, const std::string& screenName) {
  Shell::Instance()->ReportGameStart();
  PrefsEx::Increment(ZentilePrefs::GetFullKey(kGameCountKey));
  // The draw must come before `MakeGradient`, which looks up the remembered preset.
  kPreset.DrawFrom(HuePuzzleApplication::Instance()->colors);
  fieldState_ = NewPuzzle(fieldSize, MakeGradient(fieldSize), Slot<Random>());
  kSavedGame.Save(*fieldState_);
  CreatePuzzle();
  LogGameStart(*fieldState_, type, screenName);
  isPlaying_ = true;
  onGameStart.Raise();
}

void GameController::CreatePuzzle() {
  // A tile lifted on the old board must not stay in the picker, or the first tap on the new one
  // would count as the second half of a swap.
  picker_.Cancel();
  board_->Show(*fieldState_, HuePuzzleApplication::Instance()->tilePadding);
  chips_.Show(fieldState_->currentMoves, fieldState_->currentTime);
  chips_.ShowBest(Small::Records().Moves());
}

void GameController::SwapTiles(TileController& tile) {
  if (!isPlaying_) return;
  // Only a second tap on a different tile returns one. The first tap, or a tap on the lifted tile
  // itself, gives null: it plays the pick sound and costs no move.
  const auto other = picker_.Pick(tile);
  PlaySound(other ? kSwapSound : kPickSound);
  if (!other) return;
  fieldState_->Swap(other->Index(), tile.Index());
  // A solved board is not continued, so a save of it would cost the win if the app ended before the tiles settle.
  if (!fieldState_->IsSolved()) kSavedGame.Save(*fieldState_);
}

void GameController::CompleteGame() {
  // `GameOver` has already cleared this after a win, but `ForceGameOver` comes here with play
  // still going on.
  isPlaying_ = false;
  // A tile can be picked while the last swap is still moving.
  picker_.Cancel();
  onGameComplete.Raise();
  // The result is submitted before the best is shown, so that the chips can show a record set by
  // this very game.
  const auto result = Small::Records().Submit(fieldState_->currentMoves, fieldState_->currentTime);
  chips_.ShowBest(Small::Records().Moves());
  Small::ReturnToBoard(*navigation_);
  navigation_->Push<GameOverScreen>(result);
}

void GameController::ForceGameOver() {
  if (fieldState_) CompleteGame();
}

void GameController::LogGameEnded(GameEndReason reason) const {
  if (fieldState_) LogGameEnd(*fieldState_, reason, ScreenName::kMain);
}

void GameController::DeleteSave() { kSavedGame.Delete(); }

}  // namespace zen::HuePuzzle
