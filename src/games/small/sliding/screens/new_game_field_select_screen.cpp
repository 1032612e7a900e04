/*
 * Offers the board sizes 3 to 6 in a popup and starts a game of the chosen one, with the start
 * type and screen name that came in the intent. Build wires the buttons to two handlers, and both
 * close the popup before they do anything else. With number tiles the card also has a switch for
 * the look.
 */
#include "games/small/sliding/screens/new_game_field_select_screen.h"

#include "games/small/common/size_choice.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/screens/new_game_select_sub_game_screen.h"
#include "games/small/sliding/views/look_switch.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::SlidingPuzzle {

void NewGameFieldSelectScreen::Build(Node& root) {
  const auto popup = Small::SizeChoice(
      root, {{3, 3, 3, "Easy"}, {4, 4, 4, "Medium"}, {5, 5, 5, "Hard"}, {6, 6, 6, "Expert"}},
      [this](int size) { OnClickFieldSize(size); }, [this] { OnClickClose(); });
  closeButton_ = popup.closeButton;
  if (Looks::IsPictureMode()) return;

  Node& list = style::Column(popup.card);
  style::Fill(list, style::Tone::Inset, style::kCardRadius);
  LookSwitch(list, Looks::UseColorSlide()).ValueChanged.Connect(*this, GameController::SwitchNextGame);
}

void NewGameFieldSelectScreen::OnClickFieldSize(int fieldSize) {
  Close();
  GameController::Instance()->StartGame(fieldSize, Intent().GameStartType, Intent().ScreenName);
}

void NewGameFieldSelectScreen::OnClickClose() {
  Close();
  // Closing leads back to the choice of a game only if that choice has a tile for the open one;
  // otherwise the popup just goes.
  if (!NewGameSelectSubGameScreen::OffersCurrentGame()) return;
  Navigation->Push<NewGameSelectSubGameScreen>(
      {.ShowCloseButton = true, .GameStartType = Intent().GameStartType, .ScreenName = Intent().ScreenName});
}

}  // namespace zen::SlidingPuzzle
