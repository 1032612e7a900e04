/*
 * Drives the three block games through the running app, from lobby tile to solved level, and
 * checks screens, header, prices, stars and layout on the way. The path is the same throughout:
 * open a tile, press play, a pack, then a level, with state read from the managers behind the
 * screens. Levels are solved by placing shapes through the manager rather than by dragging, and
 * the completion popup is shown directly with chosen numbers. One last case runs the same steps on
 * a fixture with ads.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/stage.h"
#include "games/levelpack/hexagon_blocks/game_manager.h"
#include "games/levelpack/hexagon_blocks/hexagon_application.h"
#include "games/levelpack/hexagon_blocks/screens/game_screen.h"
#include "games/levelpack/hexagon_blocks/screens/level_complete_popup.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_ads_test.h"
#include "games/levelpack/packs/top_bar.h"
#include "support/app/journey_test.h"

namespace zen::hexagon_blocks {
namespace {

using GameMode = HexagonApplication::GameMode;

/// Hexagon blocks' three games from the real lobby.
class HexagonBlocksTest : public JourneyTest {
 protected:
  /// Its tile may lie on a later page of the lobby's small tiles.
  void Open(std::string_view game) {
    AwaitLobby();
    const std::string tile = "tile/" + std::string(game);
    // The 2048 tile gives the height of the row to swipe, so the lobby has to be on a page that
    // shows it when this runs.
    const Vec2 row = Play().Look().Named("tile/2048")->Center();
    for (int page = 0; page < 3 && !Shows(tile); ++page) {
      // Dragging 300 units to the left brings in the next page. Three swipes at most keep a tile
      // that never appears from looping forever.
      Play().Drag({row.x + 200, row.y}, {row.x - 100, row.y});
      Settle();
    }
    Press(tile);
  }

  // These accessors ask for the instance at each call and dereference it, so use them only after
  // Open. Nothing is then carried over from one game to the next.
  static GameManager& Manager() { return *GameManager::Instance(); }
  static HexagonApplication& Application() { return *HexagonApplication::Instance(); }
  static levelpack::ScreenManager& Screens() { return *levelpack::ScreenManager::Instance(); }
  static std::string Header() { return Slot<Stage>().Find<levelpack::TopBar>()->HeaderText()->Text(); }
};

TEST_F(HexagonBlocksTest, EachGamePicksItsGridLogoTutorialAndBundle) {
  // The mode's number also indexes BundleInfos below, so the order of the modes and of the bundles
  // in the catalogue must agree.
  for (const auto& [game, mode, bundle] : {std::tuple{"hexagon_square", GameMode::Square, "Squares"},
                                           std::tuple{"hexagon_triangle", GameMode::Triangle, "Triangles"},
                                           std::tuple{"hexagon_hexagon", GameMode::Hexagon, "Hexagons"}}) {
    SCOPED_TRACE(game);
    Open(game);
    EXPECT_EQ(Application().gameMode, mode);
    EXPECT_EQ(HexagonRemoteConfig::Key(), "hexagon_" + HexagonApplication::ModeName(mode) + "_config");
    // All three titles are looked for, so a second logo showing beside the right one fails as
    // well.
    for (const auto& [other, title] :
         {std::pair{GameMode::Square, "Square Blocks"}, std::pair{GameMode::Triangle, "Triangle Blocks"},
          std::pair{GameMode::Hexagon, "Hexa Blocks"}}) {
      EXPECT_EQ(ShowsText(title), other == mode) << title;
    }
    ASSERT_NE(levelpack::PopupManager::Instance()->GetPopupById("tutorial"), nullptr);
    Press("play");
    EXPECT_EQ(Header(), "BUNDLES");
    // One bundle alone, its own, without its name or arrows.
    EXPECT_FALSE(Shows("bundle_left"));
    EXPECT_FALSE(ShowsText(bundle));
    const auto& packs = Manager().BundleInfos()[static_cast<int>(mode)].packInfos;
    EXPECT_TRUE(Shows("pack/" + packs.front().packId));
    Press("pack/" + packs.front().packId);
    // The bar heard the bundle that the bundle screen chose as the scene started.
    EXPECT_EQ(Header(), bundle);
    EXPECT_TRUE(Shows("level/1"));
    EXPECT_TRUE(ShowsText("1"));
    // Level list, bundle list and main screen are three steps back. The next round's Open needs
    // the lobby again.
    for (int step = 0; step < 3; ++step) PressBack();
    AwaitLobby();
  }
}

TEST_F(HexagonBlocksTest, TheGridsOwnRemoteRecordSetsItsPackPrices) {
  // The square record prices triangle_second at 9 as a decoy: if the triangle game read that
  // record, the pack would be locked. The config is set before Open so that the game starts with
  // it.
  SetRemoteConfig(R"({"hexagon_triangle_config": {"pack_prices": {"triangle_second": 0, "triangle_third": 2}},
                      "hexagon_square_config": {"pack_prices": {"triangle_second": 9}}})");
  Open("hexagon_triangle");
  auto& packs = Manager().BundleInfos()[1].packInfos;
  // A price of 0 makes the pack free and clears its unlock type, while a price of 2 locks the
  // third pack, as no stars have been earned yet.
  EXPECT_FALSE(Manager().IsPackLocked(packs[1]));
  EXPECT_EQ(packs[1].unlockType, levelpack::PackUnlockType::None);
  EXPECT_TRUE(Manager().IsPackLocked(packs[2]));
  EXPECT_EQ(packs[2].unlockType, levelpack::PackUnlockType::Stars);
  EXPECT_EQ(packs[2].unlockAmount, 2);
}

TEST_F(HexagonBlocksTest, ALockedPackDoesNothingAndAFirstTimePopupShowsOnce) {
  Open("hexagon_hexagon");
  Press("play");
  Press("pack/hexagon_third");
  // Pressing the locked pack neither leaves the bundle list nor brings up a popup.
  EXPECT_EQ(Screens().CurrentScreenId(), "bundles");
  EXPECT_TRUE(levelpack::PopupManager::Instance()->ActivePopups().empty());

  levelpack::CurrencyManager::Instance()->Give("stars", 15);
  // The bundle list is left and opened again after the 15 stars are given, and then hexagon_second
  // opens.
  PressBack();
  Press("play");
  Press("pack/hexagon_second");
  EXPECT_TRUE(ShowsText("Flat tops"));
  Press("ok");
  PressBack();
  Press("pack/hexagon_second");
  EXPECT_EQ(Screens().CurrentScreenId(), "pack_levels");
  EXPECT_FALSE(ShowsText("Flat tops"));
}

TEST_F(HexagonBlocksTest, EachGridKeepsItsOwnProgress) {
  Open("hexagon_square");
  Press("play");
  Press("pack/square_first");
  Press("level/1");
  // The start button does not have to be there, so it is pressed only when shown.
  if (Shows("start")) Press("start");
  EXPECT_EQ(TopScreen(), "GameScreen");
  LevelData& level = *Manager().ActiveLevelData();
  // The save's placements decide here, not the board.
  Manager().isAnySpaceLeft = nullptr;
  // A shape's anchor is where the level text itself puts it, so placing each needed shape there
  // gives the solved layout. Extra shapes are left out because they are no part of it.
  for (const Shape& shape : level.Shapes()) {
    if (shape.isNeededToSolve) Manager().SetShapePlaced(shape, shape.Anchor());
  }
  Settle();
  EXPECT_EQ(levelpack::CurrencyManager::Instance()->GetAmount("stars"), 1);
  Press("levels");
  for (int step = 0; step < 3; ++step) PressBack();

  Open("hexagon_triangle");
  EXPECT_EQ(levelpack::CurrencyManager::Instance()->GetAmount("stars"), 0);
  // The same square pack counts 0 completed levels when asked from the triangle game, since
  // progress belongs to the running game and not to the pack.
  EXPECT_EQ(Manager().GetNumCompletedLevels(Manager().BundleInfos()[0].packInfos[0]), 0);
  PressBack();

  // After a restart the star and the completed level can only come from what was saved.
  Restart();
  Open("hexagon_square");
  EXPECT_EQ(levelpack::CurrencyManager::Instance()->GetAmount("stars"), 1);
  EXPECT_EQ(Manager().GetNumCompletedLevels(Manager().BundleInfos()[0].packInfos[0]), 1);
}

TEST_F(HexagonBlocksTest, TheCompletionPopupShowsTheWayToTheGiftAndOpensIt) {
  Open("hexagon_square");
  auto& popup = *dynamic_cast<LevelCompletePopup*>(levelpack::PopupManager::Instance()->GetPopupById("level_complete"));
  const auto show = [&](bool isNew, bool gift, int before, int number, int perGift) {
    // The count before, the new count and the levels per gift drive the bar and its text. The
    // closing 3 is the gift's size, shown as +3. The wait of 0.2s ends before the bar starts to
    // slide.
    levelpack::PopupManager::Instance()->Show("level_complete", {false, isNew, gift, before, number, perGift, 3});
    Play().Wait(0.2s);
  };
  const auto barAt = [&](int count, int of) {
    const levelpack::ProgressBar& bar = *popup.GiftProgressBar();
    // The cast keeps the fraction: 7 of 25 is 0.28, where whole numbers would give 0. Widths may
    // differ by less than half a unit. Do not call this with a period of 0.
    return std::abs(bar.bar->Width() - bar.GetBarWidth(static_cast<float>(count) / of)) < 0.5f;
  };
  // A repeat stands at once where the count stands.
  show(false, false, 7, 3, 25);
  // For a repeat the text takes the earlier count, 7, and ignores the level number 3.
  EXPECT_EQ(popup.GiftProgressText()->Text(), "7 / 25");
  EXPECT_TRUE(barAt(7, 25));
  popup.Hide(true);
  Settle();

  // A new level slides the bar on by one after the popup has opened.
  show(true, false, 3, 4, 25);
  // The text jumps to the new count at once, while the bar still stands at 3 of 25 until its
  // slide.
  EXPECT_EQ(popup.GiftProgressText()->Text(), "4 / 25");
  EXPECT_TRUE(barAt(3, 25));
  Play().Wait(1s);
  EXPECT_TRUE(barAt(4, 25));
  popup.Hide(true);
  Settle();

  // The 25th fills it, and then the gift box opens over the popup and goes.
  show(true, true, 24, 25, 25);
  EXPECT_EQ(popup.GiftProgressText()->Text(), "25 / 25");
  EXPECT_EQ(popup.GiftAmountText()->Text(), "+3");
  // The gift box is still inactive at 0.2s, active by 1.4s when the bar is full, and inactive
  // again by 7.4s.
  EXPECT_FALSE(popup.GiftAnimContainer()->GetNode().IsActive());
  Play().Wait(1.2s);
  EXPECT_TRUE(barAt(25, 25));
  EXPECT_TRUE(popup.GiftAnimContainer()->GetNode().IsActive());
  Play().Wait(6s);
  EXPECT_FALSE(popup.GiftAnimContainer()->GetNode().IsActive());
  popup.Hide(true);
  Settle();

  // A gift period of 0 shows no way to a gift, and divides by nothing.
  show(true, false, 0, 1, 0);
  EXPECT_FALSE(Shows("gift progress"));
}

TEST_F(HexagonBlocksTest, InATallWindowTheTrayStaysNearTheGridAndTheBarKeepsToTheColumnInAWideOne) {
  Play().Resize({412, 915});
  Open("hexagon_square");
  Press("play");
  Press("pack/square_first");
  Press("level/1");
  if (Shows("start")) Press("start");
  // Top and bottom edges of the grid's cells, of the tray's shapes and of the bar's header.
  const auto span = [this](std::string_view prefix) {
    float top = 1e9f, bottom = -1e9f;
    const ScreenView view = Play().Look();
    for (const NodeView& node : view.nodes) {
      if (!node.name.starts_with(prefix)) continue;
      top = std::min(top, node.rect[1]);
      bottom = std::max(bottom, node.rect[1] + node.rect[3]);
    }
    return std::pair{top, bottom};
  };
  const auto [gridTop, gridBottom] = span("cell/");
  const float trayTop = span("shape/").first;
  const float barBottom = span("header").second;
  ASSERT_LT(gridBottom, trayTop);
  EXPECT_LE(trayTop - gridBottom, gridTop - barBottom) << "the spare height lies around the board, not inside it";

  Play().Resize({1024, 768});
  Settle();
  const ScreenView wide = Play().Look();
  const float left = wide.Named("back")->rect[0];
  const NodeView& settings = *wide.Named("settings");
  // Equal margins mean a centred bar: if back starts at 300, settings has to end at 724, which is
  // 1024 - 300.
  EXPECT_NEAR(left, 1024 - (settings.rect[0] + settings.rect[2]), 1) << "the bar stands in the middle";
  EXPECT_GT(left, 200) << "the bar keeps to the column of the page under it";
}

using HexagonBlocksAdsTest = levelpack::PackAdsTest<HexagonBlocksTest>;

TEST_F(HexagonBlocksAdsTest, ALevelLeftWhileItsAdClosesIsNotOpenedAfterwards) {
  // With this fixture the test starts the app itself, and that must come before Open waits for the
  // lobby.
  StartApp();
  Open("hexagon_square");
  Press("play");
  Press("pack/square_first");
  Press("level/1");
  if (Shows("start")) Press("start");
  // The save's placements decide here, not the board.
  Manager().isAnySpaceLeft = nullptr;
  for (const Shape& shape : Manager().ActiveLevelData()->Shapes()) {
    if (shape.isNeededToSolve) Manager().SetShapePlaced(shape, shape.Anchor());
  }
  Settle();
  Press("levels");
  // The level is left while its ad is closing, so a late opening would put a game on top. The
  // bundle list on top and no level in play show that it was dropped.
  LeaveWhileItsAdCloses("level/2");
  EXPECT_EQ(TopScreen(), "BundleScreen");
  EXPECT_FALSE(Manager().IsPlaying());
}

}  // namespace
}  // namespace zen::hexagon_blocks
