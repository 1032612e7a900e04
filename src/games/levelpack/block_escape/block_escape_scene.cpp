/*
 * Assembles block escape's scene and declares the game to the shell. BuildScene adds the managers
 * first, then the canvas with its screens, top bar and popups, since later parts take references
 * to earlier ones. The currency manager waits until the game screen exists, because it writes the
 * hint amount into a label there. Last come the hooks, through which the screen manager reaches
 * the board and the game manager.
 */
#include "games/levelpack/block_escape/block_escape_scene.h"

#include "games/levelpack/block_escape/block_escape_application.h"
#include "games/levelpack/block_escape/game_events.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/block_escape/look.h"
#include "games/levelpack/block_escape/screens/game_screen.h"
#include "games/levelpack/block_escape/screens/level_complete_popup.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/bundle_screen.h"
#include "games/levelpack/packs/catalogue_file.h"
#include "games/levelpack/packs/level_list_screen.h"
#include "games/levelpack/packs/main_screen.h"
#include "games/levelpack/packs/pack_popups.h"
#include "games/levelpack/packs/scene_parts.h"
#include "ui/style/style.h"

namespace zen::block_escape {
namespace {

using namespace levelpack;

// Serves both as the name under which the sounds are loaded and as the name in the declaration.
constexpr char kName[] = "block_escape";
constexpr char kRules[] =
    "Slide the blocks along their own lines to clear a way for the red block. Drag it out through the gap on the "
    "right to finish. Finish in as few moves as the puzzle needs to earn its star.";

// The one policy handed to the managers, screens and popups built below, so that they all follow
// the same rules.
const KitPolicy& Policy() { return KitPolicy::BlockEscape(); }

// Without a catalogue file the game gets an empty catalogue, and the scene is still built.
Catalogue LoadCatalogue() {
  const auto file = ReadCatalogueFile("block_escape/catalogue");
  return file ? BuildCatalogue<LevelData>(*file, "block_escape/levels") : Catalogue{};
}

void BuildScene(Node& scene) {
  scene.AddChild("application").Add<BlockEscapeApplication>();
  // Read once here, so the starting amount of hints and the currency configuration below come from
  // the same settings.
  const BlockEscapeSettings settings = BlockEscapeRemoteConfig::Configuration();

  Node& managers = scene.AddChild("managers");
  auto& popups = AddPackManagers<GameEventManager>(managers, Policy(),
                                                   LoadSounds(kName, {GameArea::kBlockMovedSound, "level-completed"}));
  auto& screens = managers.Add<ScreenManager>(Policy());
  // GameManager registers for the level-completed event in OnCreate, and only if the event hub
  // exists by then, so it is added after the pack managers.
  auto& game = scene.AddChild("game").Add<GameManager>(LoadCatalogue());

  Node& ui = AddPackCanvas(scene, kPalette);
  Node& screenNodes = ui.AddChild("screens");
  // AddScreen is given this list for each screen, and the screen manager receives it whole once
  // the last one is added.
  std::vector<Ref<Screen>> list;
  AddScreen<MainScreen>(Policy(), screenNodes, list, "main", "Block Escape", "art/tiles/block_escape_large.svg");
  AddScreen<BundleScreen<LevelData>>(Policy(), screenNodes, list, "bundles", game);
  AddScreen<LevelListScreen<LevelData>>(Policy(), screenNodes, list, "pack_levels", game);
  auto& gameScreen = AddScreen<GameScreen>(Policy(), screenNodes, list, "game");
  screens.screens = std::move(list);

  // Made before the popups because the settings popup takes a reference to the bar.
  auto& bar = AddTopBar<LevelData, GameManager>(ui);

  Node& popupNodes = ui.AddChild("popups");
  AddPopup<LevelCompletePopup>(Policy(), popupNodes, popups, PackPopupIds::kLevelComplete);
  // GameManager shows this popup in place of moving on when a finished level opened a pack. The
  // callback makes the NextLevel call that was put off.
  AddPopup<NewPackUnlocked<LevelData>>(Policy(), popupNodes, popups, PackPopupIds::kNewPackUnlocked, game, [] {
    if (GameManager::Exists()) GameManager::Instance()->NextLevel();
  });
  AddPopup<PurchasePackPopup<LevelData>>(Policy(), popupNodes, popups, PackPopupIds::kPurchasePack);
  AddPopup<TutorialScreen>(Policy(), popupNodes, popups, PopupIds::kTutorial, kRules);
  AddSettingsPopup(Policy(), popupNodes, popups, bar);
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PackPopupIds::kNotEnoughCoins, "lightbulb", "Not enough",
                         "You need more stars or hints for that. Earn stars by finishing levels in as few moves as "
                         "they need.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PackPopupIds::kNotEnoughStars, "star", "Locked pack",
                         "Earn more stars to open this pack: finish levels in as few moves as they need.");
  AddPopup<RewardAdGrantedPopup>(Policy(), popupNodes, popups, PopupIds::kRewardAdGranted);
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, "reward_failed", "error_outline", "No reward",
                         "The video did not finish, so there is no reward this time.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PopupIds::kNoConnection, "wifi_off", "You are offline",
                         "Connect to the internet to watch a video.");

  // The hints entry dereferences the game screen's label, so that screen must be built by now.
  // Stars start at 0, while the starting hints come from the settings.
  managers.Add<CurrencyManager>(
      Policy(),
      std::vector<CurrencyInfo>{{.id = GameManager::Stars, .startingAmount = 0},
                                {.id = GameManager::Hints,
                                 .startingAmount = settings.startHints,
                                 .settings = {.currencyText = *gameScreen.HintsText()}}},
      CurrencyConfiguration{.startingHints = settings.startHints, .rewardedVideoHints = settings.rewardedVideoHints});

  // GameManager::OnStart puts in its own endGame only if none is set, and that one also saves.
  // Here the two steps are split between endGame and afterPop.
  screens.hooks = {.releaseDrag =
                       [screen = Ref(gameScreen)] {
                         // The hook can outlast the screen, and the screen may have no area, so
                         // both are checked before the drag is cancelled.
                         if (screen && screen->Area()) screen->Area()->CancelDrag();
                       },
                   .endGame =
                       [] {
                         if (GameManager::Exists()) {
                           GameManager::Instance()->GameEndEvent(GameEndReason::Discontinue, ScreenNames::kMain);
                         }
                       },
                   .afterPop =
                       [] {
                         // Has to come after endGame: it clears the active save, without which
                         // GameEndEvent logs an error and reports nothing.
                         if (GameManager::Exists()) GameManager::Instance()->SaveGameDataOnExitLevel();
                       }};
}

}  // namespace

// Passes BuildScene on as a function; this call itself builds nothing.
SubgameDeclaration Declaration() {
  return WithTile(kPalette,
                  {.Title = "Escape", .Name = kName, .SceneName = "BlockEscapeScene", .BuildScene = BuildScene});
}

}  // namespace zen::block_escape
