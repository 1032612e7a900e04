/*
 * Builds the page of the sliding puzzle and ties its parts together. The board view, the chips and
 * the swap widgets are handed to a GameController on the root node, which runs the game from
 * there. The screen itself adds the move sounds, passes on the log entry for a game that is broken
 * off, and opens the settings or the choice of a new game.
 */
#include "games/small/sliding/screens/game_screen.h"

#include "games/small/common/screen_name.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/screens/new_game_select_sub_game_screen.h"
#include "games/small/sliding/screens/settings_screen.h"
#include "games/small/sliding/sliding_puzzle_application.h"
#include "ui/sound/sound_effect.h"
#include "ui/style/style.h"

namespace zen::SlidingPuzzle {
namespace {

const SoundEffect kMoveSound{.AudioClip = "sliding/move", .PitchVariation = 0.04f};

/// It shows the whole picture for as long as it is held.
void AddPreviewButton(Node& actions, BoardView& board) {
  const auto preview = style::IconButton(actions, "preview", "visibility", {});
  // Index 0 puts the button before the actions that are already there.
  preview.node.SetSiblingIndex(0);
  preview.button.onPointerDown.Connect(board, [&board] { board.ShowPreviewImage(); });
  preview.button.onPointerUp.Connect(board, [&board] { board.HidePreviewImage(); });
}

}  // namespace

void GameScreen::Build(Node& root) {
  const auto page = BuildPage(root, SlidingPuzzleApplication::Instance()->settings.title);
  Node& room = page.room.AddChild("board room");
  // The inset leaves a margin around the board as wide as the overhang of the swap widgets.
  room.Stretch(SwapWidgets::kOverhang);
  auto& board = BoardView::In(room);
  if (Looks::IsPictureMode()) AddPreviewButton(page.actions, board);

  // The board has to exist first, as both the views and the swap widgets refer to it. The swap
  // button's callback looks up the controller when it is clicked, since the controller is not yet
  // built when the widgets are.
  auto& controller = root.Add<GameController>(GameController::Views{
      .board = board,
      .chips = Small::PuzzleChips(page.chips),
      .swaps = SwapWidgets(page.actions, board.GetNode(), [] { GameController::Instance()->OnClickSwapButton(); }),
  });
  // The shuffle does not raise this signal, so it stays silent.
  controller.onSlide.Connect(*this, [] { PlaySound(kMoveSound); });
  controller.onSwap.Connect(*this, [] { PlaySound(kMoveSound); });
}

// Before the first game this logs nothing, because LogGameEnded returns when there is no state.
void GameScreen::LogDiscontinued() {
  GameController::Instance()->LogGameEnded(GameEndReason::Discontinue, Small::ScreenName::kMain);
}

void GameScreen::OnClickSettingsButton() { Navigation->Push<SettingsScreen>(); }

void GameScreen::OnClickNewGame() {
  NewGameSelectSubGameScreen::Offer(*Navigation, {.ScreenName = Small::ScreenName::kMain});
}

}  // namespace zen::SlidingPuzzle
