/*
 * Declares the dot connect game and builds its scene: managers first, then the game, the screens,
 * the top bar and the popups. The order matters, because screens and popups are handed the
 * managers and the game made before them, and the game is then given the widgets it drives.
 * Callbacks that run later look the game manager up through Registered and do nothing if there is
 * none. Popups are opened by id, so an id used in a callback must match the one its popup was
 * added with.
 */
#include "games/levelpack/dot_connect/dot_connect_scene.h"

#include "engine/audio/sound_clip.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/stage.h"
#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/dot_connect/screens/dot_popups.h"
#include "games/levelpack/dot_connect/screens/game_screen.h"
#include "games/levelpack/dot_connect/screens/level_complete_popup.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/packs/bundle_screen.h"
#include "games/levelpack/packs/level_list_screen.h"
#include "games/levelpack/packs/main_screen.h"
#include "games/levelpack/packs/pack_popups.h"
#include "games/levelpack/packs/scene_parts.h"
#include "games/levelpack/packs/top_bar.h"
#include "shell/base_application.h"
#include "ui/style/style.h"

namespace zen::dot_connect {
namespace {

using namespace levelpack;

constexpr char kName[] = "dot_connect";
constexpr char kRules[] =
    "Join each pair of dots of one colour with a line. Drag from a dot through the empty cells to its twin. Lines "
    "may not cross: drawing over another line cuts it. The level is done when every pair is joined and every cell "
    "is filled.";
// Feeds both the popup that offers the hints and the message that confirms them, so the two name
// the same number.
constexpr int kHintsToReward = 3;
constexpr Color kMovesColor = style::Accent::kDotConnect;
inline constexpr style::Palette kPalette{.accent = style::Accent::kDotConnect};

/// The root of dot connect's scene. The kit's screen manager answers the back key.
class DotConnectApplication : public BaseApplication {};

const KitPolicy& Policy() { return KitPolicy::DotConnect(); }

void BuildTopBar(Node& ui, GameManager& game) {
  auto& bar = AddTopBar<LevelData, GameManager>(ui, BarHeaders::Bundles);
  Node* trailing = bar.Trailing();
  // With no trailing slot there is neither a star chip nor a sound button, and the game's two
  // sound images stay unset.
  if (!trailing) return;
  StarTotal::Chip(*trailing);
  const style::Disc sound = style::IconButton(*trailing, "sound", "volume_up", [] {
    if (GameManager* manager = GameManager::Registered()) manager->OnClickMuteButton();
  });
  // Both icons sit in the one button, and the game is given a reference to each.
  Icon& off = style::Symbol(sound.node, "volume_off", style::Tone::Ink);
  game.soundOnImage = sound.icon.GetNode();
  game.soundOffImage = off.GetNode();
}

void BuildScene(Node& scene) {
  scene.AddChild("application").Add<DotConnectApplication>();

  Node& managers = scene.AddChild("managers");
  auto& popups = AddPackManagers<GameEventManager>(
      managers, Policy(), LoadSounds(kName, {GameGrid::kTilePlacedSound, "gift-awarded", "level-completed"}));
  auto& screens = managers.Add<ScreenManager>(Policy());
  auto& game = scene.AddChild("game").Add<GameManager>(ReadCatalogue());

  Node& ui = AddPackCanvas(scene, kPalette);
  Node& screenNodes = ui.AddChild("screens");
  // AddScreen collects the screens here, and the list is handed over whole once they have all been
  // added.
  std::vector<Ref<Screen>> list;
  AddScreen<MainScreen>(Policy(), screenNodes, list, "main", "Dot Connect", "art/tiles/dot_connect_large.svg");
  auto& bundles = AddScreen<BundleScreen<LevelData>>(Policy(), screenNodes, list, "bundles", game);
  bundles.starsPriceText = [](int stars) { return "Collect " + std::to_string(stars) + " "; };
  // The id must stay the same as that of the locked pack message added further down.
  bundles.onLockedPackTapped = [](BundleInfo&, PackInfo&) {
    if (PopupManager* manager = PopupManager::Instance()) manager->Show("pack_locked");
  };
  AddScreen<LevelListScreen<LevelData>>(Policy(), screenNodes, list, "pack_levels", game).cellMarks = {
      .levelNumberPrefix = "", .fourIcons = true};
  auto& gameScreen = AddScreen<GameScreen>(Policy(), screenNodes, list, "game");
  // The list is moved from, so a screen added after this line would not reach the screen manager.
  screens.screens = std::move(list);
  // These accessors are dereferenced at once, so the game screen must have built its grid, texts
  // and buttons by the time AddScreen returns.
  game.gameGrid = *gameScreen.Grid();
  game.hintAmountText = *gameScreen.HintsText();
  game.lastLevelButton = *gameScreen.PreviousButton();
  game.nextLevelButton = *gameScreen.NextButton();

  BuildTopBar(ui, game);

  Node& popupNodes = ui.AddChild("popups");
  AddPopup<LevelCompletePopup>(Policy(), popupNodes, popups, PackPopupIds::kLevelComplete).numMovesColor = kMovesColor;
  auto& newPack =
      AddPopup<NewPackUnlocked<LevelData>>(Policy(), popupNodes, popups, PackPopupIds::kNewPackUnlocked, game, [] {
        // The banner is shown only if NextLevel reports success.
        if (GameManager* manager = GameManager::Registered(); manager && manager->NextLevel())
          manager->ShowBanner(true);
      });
  newPack.afterYes = [] {
    if (GameManager* manager = GameManager::Registered()) manager->ShowBanner(true);
  };
  AddPopup<TutorialPopup>(Policy(), popupNodes, popups, PopupIds::kTutorial, kRules);
  AddPopup<NotEnoughHintsPopup>(Policy(), popupNodes, popups, "not_enough_hints", kHintsToReward);
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PopupIds::kNoConnection, "wifi_off", "You are offline",
                         "Connect to the internet to watch a video for more hints.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, "pack_locked", "lock", "Locked pack",
                         "Earn more stars to open this pack: every level you finish gives one.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PopupIds::kRewardAdGranted, "lightbulb", "Hints added",
                         "Thanks for watching: " + std::to_string(kHintsToReward) + " more hints are yours.");

  // Leaving by way of endGame is reported to the game as a discontinued round bound for the main
  // screen, while afterPop just tells it that the level was left.
  screens.hooks = {.endGame =
                       [] {
                         if (GameManager* manager = GameManager::Registered()) {
                           manager->GameEndEvent(GameEndReason::Discontinue, ScreenNames::kMain);
                         }
                       },
                   .afterPop =
                       [] {
                         if (GameManager* manager = GameManager::Registered()) manager->OnLevelLeft();
                       }};
}

}  // namespace

// Passes BuildScene on as a function, so nothing of the scene is built by making the declaration.
SubgameDeclaration Declaration() {
  return WithTile(kPalette, {.Title = "Dots", .Name = kName, .SceneName = "DotConnectScene", .BuildScene = BuildScene});
}

}  // namespace zen::dot_connect
