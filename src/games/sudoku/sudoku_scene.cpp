/*
 * Declares the sudoku subgame and builds its scene. The application node carries the components
 * that serve the whole game, the screens are built beneath it, and the canvas found from them
 * takes the theme manager, the settings and the consent popup. The steps depend on one another:
 * the canvas can be looked up only once the screens exist, and the consent node must be there
 * before the controller receives it.
 */
#include "games/sudoku/sudoku_scene.h"

#include "engine/canvas/canvas.h"
#include "games/sudoku/screens/gdpr_popup.h"
#include "games/sudoku/screens/screen_templates.h"
#include "games/sudoku/services/gdpr_controller.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_push_notifications.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/themes/theme_manager.h"
#include "games/sudoku/widgets/banner_controller.h"
#include "games/sudoku/widgets/legacy_control_animation.h"
#include "ui/ui_scene.h"

namespace zen::Sudoku {
namespace {

constexpr style::Palette kPalette{.accent = style::Accent::kSudoku};

void BuildScene(Node& scene) {
  Node& application = scene.AddChild("application");
  application.Add<SudokuApplication>();
  application.Add<SudokuAdManager>();
  application.Add<SudokuPushNotifications>();

  Node& screens = BuildUiScene(application, kPalette, ScreenTemplates()).GetNode();
  // Opened from the game selector, sudoku reaches a game by none of the screens that enable it.
  screens.Add<BannerController>(BannerController::Start::Enabled);

  Canvas& canvas = *screens.GetInParents<Canvas>();
  canvas.SetTurnsWithWindow(true);
  // On a theme change the manager looks for the shared style's skin among its parents, so moving
  // it elsewhere in the tree can cut the screens off from the theme.
  canvas.GetNode().Add<ThemeManager>();
  canvas.GetNode().Add<DefaultSettings>();
  Node& consent = canvas.GetNode().AddChild("consent");
  consent.Add<GDPRPopup>();
  application.Add<GDPRController>(consent);
}

}  // namespace

SubgameDeclaration Declaration() {
  return WithTile(
      kPalette,
      {.Title = "Sudoku", .Name = "sudoku", .SceneName = "SudokuScene", .IsPremium = true, .BuildScene = BuildScene});
}

}  // namespace zen::Sudoku
