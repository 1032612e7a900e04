/*
 * Builds a popup of game tiles from the remote configuration, and decides whether that popup or
 * the choice of a size comes next. ReadTiles turns the configured cells into models; the decision
 * and the shelf both read them through it, so they follow the same filter. The tile of the open
 * game leads on to the choice of a size, with the same intent.
 */
#include "games/small/sliding/screens/new_game_select_sub_game_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "games/small/sliding/screens/new_game_field_select_screen.h"
#include "shell/lobby_shell.h"
#include "shell/tiles/tile_shelf.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::SlidingPuzzle {
namespace {

// A tile marked as coming soon starts nothing, so it does not count even under the open game's
// name.
bool StartsCurrentGame(const LobbyCellModel& model) {
  return model.SubgameDeclaration.Name == Shell::Instance()->CurrentSubgameName &&
         !model.LobbyButtonCellConfiguration.IsComingSoon();
}

// One list serves both sliding games, so it names the open one twice: as "last_played" and by its name.
std::vector<LobbyCellModel> ReadTiles() {
  std::vector<LobbyCellModel> models;
  for (const auto& cell : LobbyConfiguration::Read("new_game_popup_config").Cells) {
    const auto* game = LobbyShell::Instance()->GetSubgameDeclaration(cell.Game);
    // A cell whose game has no declaration gets no tile.
    if (!game) continue;
    LobbyCellModel model{*game, cell};
    // Only tiles of the open game are checked for repeats, and the first one stays: with "sliding"
    // open, the cells last_played, sliding, sliding_picture leave last_played and sliding_picture.
    const bool isRepeat = StartsCurrentGame(model) && std::ranges::any_of(models, StartsCurrentGame);
    if (!isRepeat) models.push_back(std::move(model));
  }
  return models;
}

}  // namespace

bool NewGameSelectSubGameScreen::OffersCurrentGame() { return std::ranges::any_of(ReadTiles(), StartsCurrentGame); }

void NewGameSelectSubGameScreen::Offer(INavigation& navigation, IntentType intent) {
  if (OffersCurrentGame()) {
    navigation.Push<NewGameSelectSubGameScreen>(std::move(intent));
  } else {
    navigation.Push<NewGameFieldSelectScreen>(std::move(intent));
  }
}

void NewGameSelectSubGameScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  closeButton_ = style::PopupHeader(card, "Choose a game", [this] { Close(); });
  shelf_ = style::ScrollColumn(card);
}

void NewGameSelectSubGameScreen::OnScreenLoading() {
  for (const auto& tile : AddTileShelf(*shelf_, ReadTiles(), CellsPerPage)) {
    tile->ShowInterstitial = true;
    tile->Trigger = SubgameTrigger::kGameSelectPopup;
    tile->CurrentGameSelected = [this] { CurrentGameSelected(); };
  }
  closeButton_->SetActive(Intent().ShowCloseButton);
  // The Back key follows the close button: with both off, the player has to pick a tile.
  AndroidBackClosesScreen = Intent().ShowCloseButton;
}

void NewGameSelectSubGameScreen::CurrentGameSelected() {
  Close();
  Navigation->Push<NewGameFieldSelectScreen>(Intent());
}

}  // namespace zen::SlidingPuzzle
