/*
 * Builds the one scene that the three hexagon blocks games share and declares those games to the
 * lobby. The declarations differ only in title and name: BuildScene makes the same tree for each,
 * with a tutorial and a logo for every grid, and the application picks among them when the scene
 * starts. Callbacks that need the mode or the game manager therefore look them up when they run.
 * The order of building matters, because the currency manager needs a text of the game screen and
 * the screen manager takes the finished list of screens.
 */
#include "games/levelpack/hexagon_blocks/hexagon_blocks_scene.h"

#include "engine/animation/curve.h"
#include "games/levelpack/hexagon_blocks/game_events.h"
#include "games/levelpack/hexagon_blocks/game_manager.h"
#include "games/levelpack/hexagon_blocks/hexagon_application.h"
#include "games/levelpack/hexagon_blocks/look.h"
#include "games/levelpack/hexagon_blocks/rules/level_files.h"
#include "games/levelpack/hexagon_blocks/screens/game_screen.h"
#include "games/levelpack/hexagon_blocks/screens/level_complete_popup.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/bundle_screen.h"
#include "games/levelpack/packs/level_list_screen.h"
#include "games/levelpack/packs/main_screen.h"
#include "games/levelpack/packs/pack_popups.h"
#include "games/levelpack/packs/scene_parts.h"
#include "shell/storage/zentile_prefs.h"
#include "ui/style/style.h"

namespace zen::hexagon_blocks {
namespace {

using namespace levelpack;
using GameMode = HexagonApplication::GameMode;

const KitPolicy& Policy() { return KitPolicy::HexBlocks(); }

/// What each grid shows of its own.
struct ModeLook {
  GameMode mode;
  /// On its tile in the lobby, and over its home screen.
  const char* name;
  const char* title;
  // The body of the tutorial popup that is built for this mode.
  const char* rules;
};

// The rows stand in the order of GameMode, because Declaration uses the mode's number as the
// index: Triangle is 1 and finds the second row. Multi is 3 and has no row, so it must not be
// passed there. BuildScene walks the same table to make a tutorial and a logo per row, so a new
// grid needs its row at the place its enum value gives.
constexpr ModeLook kModes[] = {
    {GameMode::Square, "Squares", "Square Blocks",
     "Drag the pieces from the tray onto the board until every free square is covered. Pieces never turn, and the "
     "grey squares are already filled. Lift a placed piece to try it elsewhere."},
    {GameMode::Triangle, "Triangles", "Triangle Blocks",
     "Drag the pieces onto the board until every free triangle is covered. Triangles point up and down in turn, so "
     "a piece only fits where its points match. Pieces never turn."},
    {GameMode::Hexagon, "Hexagons", "Hexa Blocks",
     "Drag the pieces onto the honeycomb until every free cell is covered. Pieces never turn; lift a placed piece "
     "to move it, and use a hint to see where one belongs."},
};

// Triangle gives "art/tiles/hexagon_triangle.svg", or "art/tiles/hexagon_triangle_large.svg" when
// large, so the art files must carry the mode's ModeName.
std::string Tile(GameMode mode, bool large) {
  return "art/tiles/hexagon_" + HexagonApplication::ModeName(mode) + (large ? "_large.svg" : ".svg");
}

// Runs once, while the scene is built and the mode is not yet chosen, so these settings have to
// suit all three grids.
void SetUpBoard(GameArea& area) {
  const TileLook look{.size = 100,
                      .tileInset = 3,
                      .emptyColor = kEmptyCellColor,
                      .blockColor = kBlockCellColor,
                      .borderColor = kCellBorderColor,
                      .borderWidth = 4};
  area.UseTiles(look);
  area.maxCellSize = kMaxCellSize;
  area.shapesInRow = 3;
  area.spaceBetweenContainers = style::kGap;
  area.shapesSpacing = Vec2{style::Dp(8)};
  area.shapesPadding = Insets::All(style::Dp(8));
  area.shapeColors = ShapeColors();
  area.hintMinAlpha = 0.3f;
  area.hintMaxAlpha = 0.75f;
  // Rises from 0 to 1 and arrives with a slope of zero, so the change slows down towards its end.
  area.hintAnimCurve = Curve{{0, 0}, {.time = 1, .value = 1, .inSlope = 0, .outSlope = 0}};
  area.hintAnimDuration = 0.8f;
}

/// The first opening of a pack that has a popup of its own shows it, once for this game.
void ShowFirstTimePopup(PackInfo& pack) {
  const GameManager* manager = GameManager::Registered();
  // A pack with a completed level has been opened before, so it stays silent even when the key
  // below is missing.
  if (!manager || pack.firstTimePopupId.empty() || manager->GetNumCompletedLevels(pack) != 0) return;
  // The popup's id doubles as the key, so two packs that name the same popup show it once between
  // them.
  if (ZentilePrefs::HasKey(pack.firstTimePopupId)) return;
  // Marked and saved before the popup shows, so a game closed while the popup is open does not
  // show it again. The mark stands even when there is no popup manager to show anything.
  ZentilePrefs::SetInt(pack.firstTimePopupId, 1);
  ZentilePrefs::Save();
  // The id has to be one that BuildScene registers, such as "first_time_spare".
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(pack.firstTimePopupId);
}

void BuildScene(Node& scene) {
  // The application gets its popups, tutorials and logos further down; they must be in place
  // before the scene starts and it picks from them.
  auto& application = scene.AddChild("application").Add<HexagonApplication>();

  Node& managers = scene.AddChild("managers");
  auto& popups = AddPackManagers<GameEventManager>(
      managers, Policy(),
      LoadSounds("hexagon_blocks",
                 {GameArea::kShapeSelectedSound, GameArea::kShapePlacedSound, "gift-awarded", "level-completed"}));
  // The bundle and level screens and the new-pack popup take this manager by reference, so it has
  // to exist before them.
  auto& game = scene.AddChild("game").Add<GameManager>(ReadCatalogue());

  Node& ui = AddPackCanvas(scene, kPalette);
  Node& screenNodes = ui.AddChild("screens");
  // AddScreen gathers the screens here and the screen manager takes the whole list at the end, so
  // a screen added after that move would not reach it.
  std::vector<Ref<Screen>> list;
  auto& main = AddScreen<MainScreen>(Policy(), screenNodes, list, "main", "", "");
  auto& bundles = AddScreen<BundleScreen<LevelData>>(Policy(), screenNodes, list, "bundles", game);
  // Asked at run time, because the application settles its mode only when the scene starts. The
  // enum's number names the bundle, so Triangle gives 1; Multi, or a missing application, gives no
  // single bundle.
  bundles.singleModeBundle = []() -> std::optional<int> {
    const HexagonApplication* app = HexagonApplication::Instance();
    if (!app || app->gameMode == GameMode::Multi) return std::nullopt;
    return static_cast<int>(app->gameMode);
  };
  // A tap on a locked pack does nothing in this game.
  bundles.onLockedPackTapped = [](BundleInfo&, PackInfo&) {};
  bundles.onPackOpened = ShowFirstTimePopup;
  auto& levels = AddScreen<LevelListScreen<LevelData>>(Policy(), screenNodes, list, "pack_levels", game);
  levels.cellMarks = {
      .levelNumberPrefix = "", .blankStars = false, .numberWhenLocked = false, .checkWhenCompleted = true};
  auto& gameScreen = AddScreen<GameScreen>(Policy(), screenNodes, list, "game");
  if (GameArea* area = gameScreen.Area()) {
    SetUpBoard(*area);
    // Captures a Ref and not the bare pointer, so it can tell when the board is gone. It then
    // answers that space is left, so a missing board does not pass for a full one.
    game.isAnySpaceLeft = [area = Ref(*area)] { return !area || area->CheckIfAnySpaceLeft(); };
  }

  auto& bar = AddTopBar<LevelData, GameManager>(ui, BarHeaders::Bundles);

  Node& popupNodes = ui.AddChild("popups");
  AddPopup<LevelCompletePopup>(Policy(), popupNodes, popups, PackPopupIds::kLevelComplete);
  AddPopup<NewPackUnlocked<LevelData>>(Policy(), popupNodes, popups, PackPopupIds::kNewPackUnlocked, game, [] {
    if (GameManager* manager = GameManager::Registered()) manager->NextLevel();
  });
  AddSettingsPopup(Policy(), popupNodes, popups, bar);
  // This id must stay equal to notEnoughCurrencyPopupId below, or running out of hints would ask
  // for a popup that is not registered. The popup's callback is handed on to the game manager;
  // without a manager it is not run, so no reward is reported.
  AddPopup<NotEnoughCurrencyPopup>(Policy(), popupNodes, popups, "not_enough_hints").showAdReward =
      [](std::function<void(bool)> completed) {
        if (GameManager* manager = GameManager::Registered()) manager->ShowADReward(std::move(completed));
      };
  AddPopup<RewardAdGrantedPopup>(Policy(), popupNodes, popups, PopupIds::kRewardAdGranted);
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, "reward_failed", "error_outline", "No reward",
                         "The video did not finish, so there is no hint this time.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, PopupIds::kNoConnection, "wifi_off", "You are offline",
                         "Connect to the internet to watch a video for a free hint.");
  // ShowFirstTimePopup takes this id and "first_time_flat" from the pack. Renaming one also
  // forgets who has seen it, since the id is the prefs key.
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, "first_time_spare", "extension", "A spare piece",
                         "From here on a level may hold a piece more than it needs. Any pieces that fill the board "
                         "finish it.");
  AddPopup<MessagePopup>(Policy(), popupNodes, popups, "first_time_flat", "hexagon", "Flat tops",
                         "These honeycombs lie on their sides: the cells have flat tops, and every other column "
                         "sits half a cell lower.");

  // Each grid's tutorial and logo; the application installs the one of its grid.
  application.popupManager = popups;
  // The tutorial is built later, in the same node as the other popups.
  application.popupContainer = popupNodes;
  // Without a slot the loop still adds each mode's tutorial and leaves out only the logo.
  Node* logos = main.LogoSlot();
  for (const ModeLook& look : kModes) {
    // The template runs after this loop has ended, so it holds its own copies of the rules and the
    // mode.
    HexagonApplication::GameModeSpecificAssets assets{
        .gameMode = look.mode, .tutorialScreen = [rules = std::string(look.rules), mode = look.mode](Node& node) {
          MakePopup<TutorialScreen>(Policy(), node, rules, Tile(mode, true));
        }};
    if (logos) {
      Node& logo = style::Column(*logos, {.spacing = style::kGap, .across = Across::Center});
      logo.SetName("logo/" + HexagonApplication::ModeName(look.mode));
      style::Text(logo, look.title, style::Type::Title).GetNode().SetName("title");
      style::Illustration(logo, Tile(look.mode, true), style::Dp(220));
      logo.SetActive(false);
      assets.titleLogo = logo;
    }
    // Comes last because the assets are moved away: a logo set after this line would not reach the
    // application.
    application.gameModeSpecificAssets.push_back(std::move(assets));
  }

  // The hints text is dereferenced here, so the game screen must already have it, and the currency
  // manager can only be added after that screen. A player starts with 3 hints; once they are
  // spent, each video watched brings 1.
  CurrencySettings hints{.currencyText = *gameScreen.HintsText(),
                         .showNotEnoughCurrencyPopup = true,
                         .notEnoughCurrencyPopupId = "not_enough_hints",
                         .popupTitleText = "Out of hints",
                         .popupMessageText = "Watch a short video for a free hint, or finish levels to earn more.",
                         .popupHasRewardAdButton = true,
                         .rewardButtonText = "Watch a video",
                         .rewardCurrencyId = GameManager::Hints,
                         .rewardAmount = 1,
                         .showRewardAdGrantedPopup = true,
                         .rewardAdGrantedPopupId = PopupIds::kRewardAdGranted,
                         .rewardAdGrantedPopupTitle = "Free hint",
                         .rewardAdGrantedPopupMessage = "Thanks for watching: a hint is yours."};
  managers.Add<CurrencyManager>(
      Policy(),
      std::vector<CurrencyInfo>{{.id = GameManager::Stars, .startingAmount = 0},
                                {.id = GameManager::Hints, .startingAmount = 3, .settings = std::move(hints)}});

  // Started after the application, which picks the grid, and after the top bar, which must hear the first
  // "BundleSelected": so the bundle screen shows the grid's bundle and the bar can name it.
  auto& screens = scene.AddChild("screen manager").Add<ScreenManager>(Policy(), std::move(list));
  screens.hooks = {.releaseDrag =
                       [screen = Ref(gameScreen)] {
                         // The screen or its board may be missing, and then there is nothing to
                         // release. ReleaseFigure is called only while a pointer is active on the
                         // board.
                         GameArea* area = screen ? screen->Area() : nullptr;
                         if (area && area->IsPointerActive()) area->ReleaseFigure();
                       },
                   .endGame =
                       [] {
                         if (GameManager* manager = GameManager::Registered()) {
                           // Playing stops before the end event goes out, so whatever handles the
                           // event already finds the game stopped.
                           manager->SetIsPlaying(false);
                           manager->GameEndEvent(GameEndReason::Discontinue, ScreenNames::kMain);
                         }
                       },
                   .afterPop =
                       [] {
                         if (GameManager* manager = GameManager::Registered()) manager->SaveGameDataOnExitLevel();
                       }};
  // Lets go of a dragged piece before any popup opens, so that it does not stay in the hand
  // beneath the popup.
  popups.beforeShow = [screen = Ref(gameScreen)] {
    GameArea* area = screen ? screen->Area() : nullptr;
    if (area && area->IsPointerActive()) area->ReleaseFigure();
  };
}

// Scene and builder are the same for each game, so the name alone tells the application which grid
// to install: Triangle is titled "Triangles" and named "hexagon_triangle". ModeOfGame must know
// every name made here.
SubgameDeclaration Declaration(GameMode mode) {
  const ModeLook& look = kModes[static_cast<int>(mode)];
  return WithTile(kPalette, {.Title = look.name,
                             .Name = "hexagon_" + HexagonApplication::ModeName(mode),
                             .SceneName = "HexagonBlocksScene",
                             .BuildScene = BuildScene});
}

}  // namespace

SubgameDeclaration SquareDeclaration() { return Declaration(GameMode::Square); }
SubgameDeclaration TriangleDeclaration() { return Declaration(GameMode::Triangle); }
SubgameDeclaration HexagonDeclaration() { return Declaration(GameMode::Hexagon); }

}  // namespace zen::hexagon_blocks
