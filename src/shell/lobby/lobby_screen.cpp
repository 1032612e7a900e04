/*
 * Shows the games on offer and leads to the settings and to the other apps. `Build` lays out an
 * empty shelf, and loading fills it from the lobby's configuration. Loading then puts the forced
 * update on top if the server asks for it, and lets the shell show its popups.
 */
#include "shell/lobby/lobby_screen.h"

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"
#include "shell/lobby/force_update_screen.h"
#include "shell/lobby/lobby_settings_screen.h"
#include "shell/lobby/more_games_screen.h"
#include "shell/lobby_shell.h"
#include "shell/tiles/tile_shelf.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/navigation/simple_popup.h"
#include "ui/style/style.h"

namespace zen {

void LobbyScreen::Build(Node& root) {
  // Back must not close the lobby's main screen; `OnAndroidBackPressed` asks about leaving
  // instead.
  AndroidBackClosesScreen = false;
  Node& page = style::OpenEndedPage(root);
  const auto bar = style::TopBar(page);
  style::Text(bar.leading, "Zentile", style::Type::Title);
  style::IconButton(bar.trailing, "more_games", "apps", [this] { OnClickMoreGamesButton(); });
  style::IconButton(bar.trailing, "settings", "settings", [this] { OnClickSettingsButton(); });
  shelf_ = style::PageBody(page);
}

void LobbyScreen::OnScreenLoading() {
  PopulateLobby();
  if (SDK::GameServer().ShowForceUpdatePopup()) Navigation->Push<ForceUpdateScreen>();
  // May be called on each loading, as the shell lets it through once.
  LobbyShell::Instance()->TryShowLobbyPopups();
}

void LobbyScreen::PopulateLobby() {
  std::vector<LobbyCellModel> models;
  for (const auto& entry : LobbyConfiguration::Read("lobby_config").Cells) {
    // An entry whose game the shell does not know is skipped, so a configuration may name games
    // that this build lacks.
    if (const auto* game = LobbyShell::Instance()->GetSubgameDeclaration(entry.Game)) models.push_back({*game, entry});
  }
  // The trigger tells the shell later that the game was opened from the lobby.
  for (const auto& tile : AddTileShelf(*shelf_, models, CellsPerPage)) tile->Trigger = SubgameTrigger::kLobby;
  // Covers both an empty configuration and one in which no entry matched a game.
  if (models.empty())
    style::Paragraph(style::Card(*shelf_), "No games are on offer right now. Please come back later.");
}

void LobbyScreen::OnClickSettingsButton() { Navigation->Push<LobbySettingsScreen>(); }

void LobbyScreen::OnClickMoreGamesButton() { Navigation->Push<MoreGamesScreen>(); }

void LobbyScreen::OnAndroidBackPressed() {
  UIScreen::OnAndroidBackPressed();
  // The app quits through the yes action alone.
  Navigation->ShowPopup<SimplePopup>({.Title = "Are you sure?",
                                      .Message = "You are about to leave Zentile...",
                                      .YesButtonText = "YES",
                                      .NoButtonText = "NO",
                                      .YesButtonAction = [] { Slot<FrameLoop>().RequestQuit(); }});
}

}  // namespace zen
