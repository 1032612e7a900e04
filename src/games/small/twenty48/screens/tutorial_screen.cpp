/*
 * Fills the shared rules page with three rules, a picture of a swipe and a button that offers a
 * new game.
 */
#include "games/small/twenty48/screens/tutorial_screen.h"

#include "games/small/common/rules_page.h"
#include "games/small/common/screen_name.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/views/swipe_picture.h"

namespace zen::Twenty48 {

void TutorialScreen::Build(Node& root) {
  const Small::RulesLayout layout{
      .rules = {{"open_with", "Swipe up, down, left or right to slide all the tiles."},
                {"merge_type", "Two tiles with the same number merge into one."},
                {"emoji_events", "Reach 2048, and play on until no move is left."}},
      .button = "New game",
      .action = [this] { OnClickNewGame(); },
      .back = [this] { Close(); },
  };
  SwipePicture(Small::RulesPage(root, layout).picture);
}

void TutorialScreen::OnClickNewGame() {
  // The closing is handed over as the popup's `closeAction`, so it waits for the player to agree;
  // after a refusal the rules stay open.
  GameController::Instance()->NewGamePopup(GameStartType::New, Small::ScreenName::kTutorial,
                                           Tied(*this, [this] { Close(); }));
}

}  // namespace zen::Twenty48
