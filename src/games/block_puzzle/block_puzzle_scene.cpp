/*
 * Describes the block puzzle to the shell and builds its scene on request. The declaration carries
 * BuildScene as a function, so making the declaration builds nothing yet. When it runs, one
 * application node receives the game's application component and managers, and the UI with its
 * navigation, sounds and gameplay overlay is built beneath it.
 */
#include "games/block_puzzle/block_puzzle_scene.h"

#include "datakit/time_spend_calculator.h"
#include "engine/canvas/canvas.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/kerrowa_sound_manager.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/small_managers.h"
#include "games/block_puzzle/meta/user_data_manager.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/debug/gameplay_overlay.h"
#include "games/block_puzzle/screens/screen_templates.h"
#include "ui/ui_scene.h"

namespace zen::BlockPuzzle {
namespace {

constexpr style::Palette kPalette{.accent = style::Accent::kBlockPuzzle};

/// The services that the screens reach by their single instances.
void AddManagers(Node& application) {
  application.Add<TimeSpendCalculator>();
  application.Add<KerrowaUserDataManager>();
  application.Add<KerrowaDailyChallengeManager>();
  application.Add<HyperCasualManager>();
  application.Add<IDFAManager>();
  application.Add<RateUsManager>();
}

void BuildScene(Node& scene) {
  Node& application = scene.AddChild("application");
  application.Add<KerrowaApplication>();
  // The managers join the node before the UI is built, so that screens looking for their single
  // instances during the build can find them.
  AddManagers(application);
  KerrowaNavigation& navigation = BuildUiSceneWith<KerrowaNavigation>(application, kPalette, ScreenTemplates());
  // The board measures its cells once: a new shape of window scales the canvas instead of laying it out again.
  navigation.GetNode().GetInParents<Canvas>()->SetSizing(CanvasSizing::Fixed);
  // The builder returns the navigation only, so the canvas is looked up from there. The navigation
  // must lie under a canvas, since the result is used at once.
  navigation.GetNode().GetInParents<Canvas>()->GetNode().Add<KerrowaSoundManager>();
  AddGameplayOverlay(navigation.GetNode().GetInParents<Canvas>()->GetNode());
}

}  // namespace

SubgameDeclaration Declaration() {
  return WithTile(kPalette, {.Title = "Block Puzzle",
                             .Name = "block_puzzle",
                             .SceneName = "BlockPuzzleScene",
                             .IsPremium = true,
                             .BuildScene = BuildScene});
}

}  // namespace zen::BlockPuzzle
