/*
 * Offers the four board sizes and starts a game of the chosen one. The start type and screen name
 * come from whoever opened the screen and are passed on to the controller for analytics.
 */
#include "games/small/hue/screens/new_game_field_select_screen.h"

#include <algorithm>
#include <vector>

#include "games/small/common/size_choice.h"
#include "games/small/hue/game_controller.h"

namespace zen::HuePuzzle {
namespace {

const std::vector<Small::BoardSize> kSizes{
    {1, FieldSize::Small.x, FieldSize::Small.y, "Small"},
    {2, FieldSize::Medium.x, FieldSize::Medium.y, "Medium"},
    {3, FieldSize::Large.x, FieldSize::Large.y, "Large"},
    {4, FieldSize::XLarge.x, FieldSize::XLarge.y, "Extra large"},
};

GridSize GridOf(int size) {
  const auto found = std::ranges::find(kSizes, size, &Small::BoardSize::number);
  // Number 3 gives 8 × 10, and a number not in the list falls back to the small board.
  return found == kSizes.end() ? FieldSize::Small : GridSize{found->columns, found->rows};
}

}  // namespace

void NewGameFieldSelectScreen::Build(Node& root) {
  const auto choose = [this](int size) { OnClickFieldSize(size); };
  // The button is kept so that it can be hidden when there is no game to go back to.
  closeButton_ = Small::SizeChoice(root, kSizes, choose, [this] { Close(); }).closeButton;
}

void NewGameFieldSelectScreen::OnClickFieldSize(int size) {
  Close();
  GameController::Instance()->StartGame(GridOf(size), Intent().GameStartType, Intent().ScreenName);
}

}  // namespace zen::HuePuzzle
