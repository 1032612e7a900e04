/*
 * Connects the game page's buttons to the controller, which lives on this screen's root node.
 * Leaving or abandoning a game is logged through the controller, and a new game starts with the
 * choice of size.
 */
#include "games/small/hue/screens/game_screen.h"

#include "games/small/common/screen_name.h"
#include "games/small/hue/game_controller.h"
#include "games/small/hue/screens/new_game_field_select_screen.h"
#include "games/small/hue/screens/settings_screen.h"

namespace zen::HuePuzzle {

void GameScreen::Build(Node& root) {
  const auto page = BuildPage(root, "Hue");
  root.Add<GameController>(BoardView::In(page.room), Small::PuzzleChips(page.chips));
}

void GameScreen::LogDiscontinued() { GameController::Instance()->LogGameEnded(GameEndReason::Discontinue); }

void GameScreen::OnClickSettingsButton() { Navigation->Push<SettingsScreen>(); }

void GameScreen::OnClickNewGame() {
  Small::AskToDiscardGame(*Navigation, Tied(*this, [this] { AbandonGame(); }));
}

void GameScreen::AbandonGame() {
  // Logged now, while the controller still holds the old game, because `StartGame` will replace
  // its state.
  GameController::Instance()->LogGameEnded(GameEndReason::Abandon);
  Navigation->Push<NewGameFieldSelectScreen>({GameStartType::New, Small::ScreenName::kMain});
}

}  // namespace zen::HuePuzzle
