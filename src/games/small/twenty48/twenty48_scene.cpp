/*
 * Describes the game to the shell and builds its scene. The declaration carries `BuildScene` as a
 * callback, and the same palette colours both the tile and the screens.
 */
#include "games/small/twenty48/twenty48_scene.h"

#include "games/small/twenty48/game_application.h"
#include "games/small/twenty48/screens/end_game_screen.h"
#include "games/small/twenty48/screens/main_screen.h"
#include "games/small/twenty48/screens/settings_screen.h"
#include "games/small/twenty48/screens/tutorial_screen.h"
#include "ui/ui_scene.h"

namespace zen::Twenty48 {
namespace {

constexpr style::Palette kPalette{.accent = style::Accent::kTwenty48};

void BuildScene(Node& scene) {
  Node& application = scene.AddChild("application");
  application.Add<GameApplication>();
  // The record screen is listed beside its base because the two differ in their default
  // constructors alone, which choose the ending.
  BuildUiScene(application, kPalette,
               TemplatesOf<MainScreen, EndGameScreen, EndGameHighScoreScreen, SettingsScreen, TutorialScreen>());
}

}  // namespace

SubgameDeclaration Declaration() {
  return WithTile(kPalette, {.Title = "2048", .Name = "2048", .SceneName = "2048Scene", .BuildScene = BuildScene});
}

}  // namespace zen::Twenty48
