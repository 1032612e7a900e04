/*
 * Describes how the lobby's scene is put together and registers it beside the scenes of the games.
 * Registration only stores builders; the nodes are made when the stage runs one. The list of games
 * goes to the shell, which later looks them up by name.
 */
#include "shell/lobby/lobby_scene.h"

#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "shell/debug/lobby_debug_info_screen.h"
#include "shell/lobby/force_update_screen.h"
#include "shell/lobby/invite_friends_screen.h"
#include "shell/lobby/lobby_application.h"
#include "shell/lobby/lobby_screen.h"
#include "shell/lobby/lobby_settings_screen.h"
#include "shell/lobby/lobby_splash_screen.h"
#include "shell/lobby/more_games_screen.h"
#include "shell/lobby_shell.h"
#include "shell/popups/lobby_gdpr_popup.h"
#include "shell/popups/lobby_rate_us.h"
#include "ui/ui_scene.h"

namespace zen {
namespace {

void BuildLobbyScene(Node& scene, const std::vector<SubgameDeclaration>& subgames) {
  // Each has a node to itself, which it destroys when it finds that it is not the first of its kind.
  scene.AddChild("shell").Add<LobbyShell>(subgames);
  scene.AddChild("rate us").Add<LobbyRateUsManager>();

  Node& application = scene.AddChild("application");
  application.Add<LobbyApplication>();
  // The interface goes under the application's node, because `AppStart` searches that node's
  // children for the navigation. The list names the screens and the popup that the lobby's code
  // pushes by type.
  BuildUiScene(application, {.accent = style::Accent::kLobby},
               TemplatesOf<LobbySplashScreen, LobbyScreen, LobbySettingsScreen, InviteFriendsScreen, MoreGamesScreen,
                           ForceUpdateScreen, LobbyGDPRPopup, LobbyDebugInfoScreen>());
}

}  // namespace

void RegisterScenes(const std::vector<SubgameDeclaration>& subgames) {
  auto& stage = Slot<Stage>();
  // Captures a copy of the list, since the builder runs after this call, when the caller's list
  // may be gone.
  stage.RegisterScene(kLobbySceneName, [subgames](Node& scene) { BuildLobbyScene(scene, subgames); });
  for (const auto& game : subgames) stage.RegisterScene(game.SceneName, game.BuildScene);
}

}  // namespace zen
