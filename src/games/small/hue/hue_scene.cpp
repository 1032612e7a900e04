/*
 * Puts the game together for the shell: the declaration names it and carries the function that
 * builds its scene. That function creates the application, fills in its settings and then builds
 * the user interface beneath it.
 */
#include "games/small/hue/hue_scene.h"

#include "games/small/hue/color_presets.h"
#include "games/small/hue/hue_puzzle_application.h"
#include "games/small/hue/screens/game_over_screen.h"
#include "games/small/hue/screens/game_screen.h"
#include "games/small/hue/screens/new_game_field_select_screen.h"
#include "games/small/hue/screens/settings_screen.h"
#include "ui/style/metrics.h"
#include "ui/ui_scene.h"

namespace zen::HuePuzzle {
namespace {

constexpr style::Palette kPalette{.accent = style::Accent::kHue};
// Tiles overlap by a hair, so that no seam shows between their smoothed edges.
constexpr Vec2 kTilePadding{-style::Dp(1)};

void BuildScene(Node& scene) {
  auto& application = scene.AddChild("application").Add<HuePuzzleApplication>();
  // The game controller reads the colours and the padding from the application when it makes a
  // board, so both are set before any screen can open.
  application.colors = ColorPresets();
  application.tilePadding = kTilePadding;
  // All the screens that the game pushes are listed here.
  auto& navigation = BuildUiScene(application.GetNode(), kPalette,
                                  TemplatesOf<GameScreen, NewGameFieldSelectScreen, GameOverScreen, SettingsScreen>());
  navigation.HandleAndroidBackButton = true;
}

}  // namespace

SubgameDeclaration Declaration() {
  return WithTile(kPalette, {.Title = "Hue", .Name = "hue", .SceneName = "HueScene", .BuildScene = BuildScene});
}

}  // namespace zen::HuePuzzle
