/*
 * Fills the end screens of the sliding puzzle with an image of the finished board and leads on to
 * the next game. The base screen calls FillPlaceholder while loading, and the colour variant
 * overrides it.
 */
#include "games/small/sliding/screens/game_over_screen.h"

#include "games/small/common/fitted_board.h"
#include "games/small/common/screen_name.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/screens/new_game_select_sub_game_screen.h"

namespace zen::SlidingPuzzle {

void GameOverScreen::OnScreenLoading() {
  SolvedScreen::OnScreenLoading();
  FillPlaceholder();
}

void GameOverScreen::FillPlaceholder() {
  // Needs a controller that has a game; without one, value() throws.
  const int size = GameController::Instance()->GameField().value().size;
  const BoardLook look = Looks::ForBoard(size);
  if (look.picture) {
    Small::FittedBoard(*placeholder, "solved picture").Add<Image>(look.picture).SetRadius(style::kCardRadius);
  } else {
    BoardView::In(*placeholder).ShowStill(FieldState::Solved(size), look);
  }
}

void GameOverScreen::OnClickNewGame() {
  Close();
  NewGameSelectSubGameScreen::Offer(*Navigation, {.ShowCloseButton = false, .ScreenName = Small::ScreenName::kWin});
}

// Copies the live board as it stands, so after ForceGameOver it can show unsolved tiles, whereas
// the base version draws a solved board afresh.
void ColorSlideGameOverScreen::FillPlaceholder() {
  Small::Snapshot(*placeholder, GameController::Instance()->Board().GetNode());
}

}  // namespace zen::SlidingPuzzle
