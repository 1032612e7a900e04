#include "games/small/hue/screens/game_over_screen.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "games/small/common/fitted_board.h"
#include "games/small/common/screen_name.h"
#include "games/small/hue/game_controller.h"
#include "games/small/hue/screens/new_game_field_select_screen.h"

namespace zen::HuePuzzle {

void GameOverScreen::OnScreenLoading() {
  SolvedScreen::OnScreenLoading();
  ShowBoardInItsPlace(GameController::Instance()->Board());
  GameController::DeleteSave();
}

// The copy gets as much of the placeholder as lies evenly above and below the board's centre.
void GameOverScreen::ShowBoardInItsPlace(const Node& board) const {
  ForceLayout();
  float rise = placeholder->ToLocal(board.WorldPosition()).y;
  // The page has yet to glide into its place.
  for (const Node* node = placeholder.Get(); node; node = node->Parent()) rise += node->Shift().y;
  Node& frame = placeholder->AddChild("frame");
  frame.Stretch({.top = std::max(-2 * rise, 0.0f), .bottom = std::max(2 * rise, 0.0f)});
  Small::Snapshot(frame, board);
}

void GameOverScreen::OnClickNewGame() {
  Close();
  Navigation->Push<NewGameFieldSelectScreen>({GameStartType::New, Small::ScreenName::kGameOver});
}

}  // namespace zen::HuePuzzle
