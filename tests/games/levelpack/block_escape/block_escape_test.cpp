/*
 * Plays Block escape as a player would, from the lobby through bundles, packs and levels, with
 * real presses and drags on the screen. The helpers turn moves in cells into drags in screen
 * units, and the tests then compare what is shown with the manager's active save and the currency
 * amounts. Some tests step past the screen and call the manager or the board directly, to reach
 * moments that a finger could hardly time. Remote settings are put in place before the level is
 * opened.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/block_escape/screens/game_screen.h"
#include "games/levelpack/block_escape/screens/level_complete_popup.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/ui_line.h"
#include "games/levelpack/packs/pack_ads_test.h"
#include "support/app/journey_test.h"

namespace zen::block_escape {
namespace {

using levelpack::CurrencyManager;

/// Block escape from the real lobby. The first level of the first pack: block 0 at (0, 3), block 1 at (4, 5),
/// blocks 2 and 3 upright at (2, 3) and (3, 3); its solution moves 2 and 3 down two cells and block 0 out.
class BlockEscapeTest : public JourneyTest {
 protected:
  void OpenLevelOne() {
    AwaitLobby();
    Press("tile/block_escape");
    Press("play");
    Press("pack/first_steps");
    Press("level/1");
    // The start button is pressed only if it is there, so the helper also serves for a level
    // opened a second time.
    if (Shows("start")) Press("start");
  }

  static GameManager& Manager() { return *GameManager::Instance(); }
  static PackInfo& FirstPack() { return Manager().BundleInfos().front().packInfos.front(); }
  static GameArea& Area() { return *Slot<Stage>().Find<GameScreen>()->Area(); }
  // The reference is good only while a level is active, since it follows the manager's pointer to
  // the active save.
  const LevelSaveData& Save() { return *Manager().ActiveLevelSaveData(); }

  Vec2 Centre(std::string_view name) { return Play().Look().Named(name)->Center(); }
  /// Drags a block by whole cells, right and up.
  void Slide(int block, int cellsRight, int cellsUp) {
    const Vec2 from = Centre("block/" + std::to_string(block));
    // Screen y grows downward while rows count upward, hence the minus: Slide(2, 0, -2) drags two
    // cells down the screen and takes block 2 from row 3 to row 1.
    Play().Drag(from, from + Vec2{cellsRight, -cellsUp} * Pitch());
    Play().Wait(0.5s);
  }
  // The distance between two neighbouring cells, measured anew on each call, so that it holds
  // after a resize.
  float Pitch() { return Centre("cell/1/0").x - Centre("cell/0/0").x; }

  void SolveLevelOne() {
    // Blocks 2 and 3 stand in block 0's row, so both must go down before block 0 can leave to the
    // right. These are three moves, the level's target.
    Slide(2, 0, -2);
    Slide(3, 0, -2);
    Slide(0, 5, 0);
    Play().Wait(2s);
  }

  /// Five moves where three would do: no star.
  void FinishAboveTarget() {
    // Block 2 goes down one cell at a time, with blocks 3 and 1 moved in between, and still ends
    // at (2, 1), out of block 0's way.
    Slide(2, 0, -1);
    Slide(3, 0, -2);
    Slide(1, -1, 0);
    Slide(2, 0, -1);
    Slide(0, 5, 0);
    Play().Wait(2s);
  }

  int Amount(const std::string& currency) { return CurrencyManager::Instance()->GetAmount(currency); }
};

TEST_F(BlockEscapeTest, TheBundlesPageBothWaysAndLockedPacksAskForStarsOrAPurchase) {
  AwaitLobby();
  Press("tile/block_escape");
  Press("play");
  EXPECT_TRUE(ShowsText("City Streets"));
  Press("bundle_right");
  EXPECT_TRUE(ShowsText("Harbour Yard"));
  EXPECT_TRUE(Shows("pack/busy_yard"));
  EXPECT_FALSE(Shows("pack/first_steps"));

  Press("pack/busy_yard");
  EXPECT_TRUE(ShowsText("Locked pack"));
  PressBack();
  EXPECT_FALSE(ShowsText("Locked pack"));
  EXPECT_TRUE(Shows("pack/busy_yard"));

  Press("pack/locked_in");
  EXPECT_TRUE(ShowsText("Unlock pack Harbour Yard - Locked In for:"));
  EXPECT_TRUE(ShowsText("x 30"));
  // The pack costs 30 stars and the player has none, so the press must change neither the amount
  // nor the lock.
  Press("unlock");
  EXPECT_TRUE(ShowsText("Not enough"));
  EXPECT_EQ(Amount("stars"), 0);
  EXPECT_TRUE(Manager().IsPackLocked(Manager().BundleInfos()[1].packInfos[1]));
  PressBack();
  Press("bundle_left");
  EXPECT_TRUE(ShowsText("City Streets"));
  Press("pack/first_steps");
  EXPECT_TRUE(ShowsText("LVL 1"));
  EXPECT_TRUE(ShowsText("LVL 2"));
}

TEST_F(BlockEscapeTest, ALevelLeftAndOpenedAgainContinuesWhereItStood) {
  OpenLevelOne();
  EXPECT_EQ(TopScreen(), "GameScreen");
  Slide(2, 0, -2);
  EXPECT_EQ(Save().blockPositions[2], (Pos{2, 1}));
  EXPECT_EQ(Save().movesMade, 1);
  Press("undo");
  EXPECT_EQ(Save().blockPositions[2], (Pos{2, 3}));
  // Undo takes back the count along with the position, so the label returns from 1 to 0 of the 3
  // target moves.
  EXPECT_EQ(TextOf("moves"), "0 / 3");
  Slide(2, 0, -2);
  PressBack();
  EXPECT_EQ(TopScreen(), "LevelListScreen");
  // One press each for the level list, the bundles and the game's menu, the way OpenLevelOne came
  // in.
  for (int step = 0; step < 3; ++step) PressBack();
  AwaitLobby();

  Restart();
  OpenLevelOne();
  // The save outlives the app: the block stands where the second slide left it, with that one move
  // counted.
  EXPECT_EQ(Save().blockPositions[2], (Pos{2, 1}));
  EXPECT_EQ(TextOf("moves"), "1 / 3");
}

TEST_F(BlockEscapeTest, FinishingOnTargetEarnsTheStarAndOpensTheNextLevel) {
  OpenLevelOne();
  // A block dragged toward a neighbour stops flush against it: block 0 cannot pass block 2.
  Slide(0, 3, 0);
  // The drag asks for three cells, but block 0 already touches block 2, so it stays at column 0
  // and no move is counted.
  EXPECT_EQ(Save().blockPositions[0], (Pos{0, 3}));
  EXPECT_EQ(Save().movesMade, 0);
  SolveLevelOne();
  EXPECT_TRUE(ShowsText("You earned +1 star!"));
  EXPECT_EQ(Amount("stars"), 1);
  std::vector<LevelData>& levels = FirstPack().LevelDatas();
  EXPECT_TRUE(Manager().HasEarnedStar(levels[0]));
  EXPECT_FALSE(Manager().IsLevelLocked(levels[1]));
  EXPECT_TRUE(Manager().IsLevelLocked(levels[2]));
  Press("levels");
  EXPECT_TRUE(Shows("level/2"));
}

TEST_F(BlockEscapeTest, ALevelStartedAgainAsTheMarkedBlockLeavesShowsItInItsPlace) {
  OpenLevelOne();
  Slide(2, 0, -2);
  Slide(3, 0, -2);
  const Vec2 from = Centre("block/0");
  // Drags directly, without the wait at the end of Slide, so that the level starts again while
  // block 0 is still on its way out.
  Play().Drag(from, from + Vec2{5, 0} * Pitch());
  // The popup's replay, at once.
  Manager().StartLevel(*Manager().ActivePackInfo(), *Manager().ActiveLevelData(), "Win");
  Play().Wait(2s);
  EXPECT_EQ(Save().blockPositions[0], (Pos{0, 3}));
  EXPECT_TRUE(Shows("block/0"));
  // The wait has passed, so an exit animation left running would by now have carried the block
  // away from its cell.
  EXPECT_EQ(Area().GetNode().Find("block/0")->Position(), Area().CellCorner({0, 3}));
}

TEST_F(BlockEscapeTest, ADragHeldWhileTheBackKeyGoesNeverCompletesTheLevel) {
  OpenLevelOne();
  Slide(2, 0, -2);
  Slide(3, 0, -2);
  const Vec2 from = Centre("block/0");
  // The finger goes down and moves one cell but is not lifted, so the drag is still open when the
  // back key arrives.
  Play().Down(from);
  Play().Move(from + Vec2{Pitch(), 0});
  Play().PressKey(Key::Back);
  Play().Wait(0.1s);
  // Should the release still reach the board, it is on the way out through the gap.
  Node& board = Area().GetNode();
  // The far corner of the board, in world coordinates as pointer events carry them. It is handed
  // straight to the area, whether or not input would still deliver it.
  const PointerEvent out{.id = 0, .position = board.ToWorld(board.LocalRect().max)};
  Area().OnDrag(out);
  Area().OnPointerUp(out);
  Play().Up();
  Settle();
  // Neither sign of a win may appear: no button for the next level and no completed level in the
  // pack.
  EXPECT_FALSE(Shows("next"));
  EXPECT_EQ(Manager().GetNumCompletedLevels(FirstPack()), 0);
}

TEST_F(BlockEscapeTest, UndoWaitsWhileAFingerHoldsABlock) {
  OpenLevelOne();
  Slide(2, 0, -2);
  const Vec2 from = Centre("block/3");
  Play().Down(from);
  // Block 3 is held but not moved. The undo must be ignored, so block 2 keeps its move and the
  // undo list its one entry.
  Area().UndoLastMove();
  Play().Up();
  Settle();
  EXPECT_EQ(Save().blockPositions[2], (Pos{2, 1}));
  EXPECT_EQ(Save().undos.size(), 1u);
}

TEST_F(BlockEscapeTest, TheBoardsOutlineKeepsWithinTheBoardAtEverySize) {
  OpenLevelOne();
  for (const PixelSize size : {PixelSize{360, 640}, PixelSize{412, 915}, PixelSize{768, 1024}, PixelSize{1024, 768}}) {
    Play().Resize(size);
    Settle();
    auto& line = *Area().GetNode().Find("border")->Get<levelpack::UILine>();
    const Vec2 board = Area().GetNode().Size();
    // Every point of the outline needs a full line thickness of room to all four edges; the 0.01
    // allows for float rounding.
    for (const Vec2 point : line.LinePoints()) {
      ASSERT_GE(std::min(point.x, point.y) - line.Thickness(), -0.01f) << size.x << "x" << size.y;
      ASSERT_LE(point.x + line.Thickness(), board.x + 0.01f) << size.x << "x" << size.y;
      ASSERT_LE(point.y + line.Thickness(), board.y + 0.01f) << size.x << "x" << size.y;
    }
  }
}

TEST_F(BlockEscapeTest, ABlockKeepsToItsOwnLineAtAnySize) {
  OpenLevelOne();
  // Sizes at which the board takes the height, so that its cells come out at many lengths.
  for (const int width : {719, 722}) {
    // Heights from 900 to 1300 in steps of 25 give 17 sizes for each width. Block 0 has no room at
    // any of them, so a rounding error that let it slip a cell would show as a new position or a
    // counted move.
    for (int height = 900; height <= 1300; height += 25) {
      Play().Resize({width, height});
      Play().Wait(0.2s);
      Slide(0, 3, 0);
      ASSERT_EQ(Save().blockPositions[0], (Pos{0, 3})) << width << "x" << height;
      ASSERT_EQ(Save().movesMade, 0) << width << "x" << height;
    }
  }
}

TEST_F(BlockEscapeTest, TheGiftBarOfAFreshlyOpenedPopupFillsItsShareOfTheTrack) {
  Play().Resize({1024, 768});
  OpenLevelOne();
  SolveLevelOne();
  // Leaves time for the popup to open and the bar to fill before it is measured.
  Play().Wait(3s);
  Node& popup = levelpack::PopupManager::Instance()->GetPopupById("level_complete")->GetNode();
  const auto* bar = popup.GetInChildren<levelpack::ProgressBar>();
  ASSERT_NE(bar, nullptr);
  // One level won of the five that bring a gift.
  EXPECT_NEAR(bar->bar->Width(), bar->barFillArea->Width() / 5, 1);
}

TEST_F(BlockEscapeTest, ServedSettingsWithoutPricesOrAPeriodKeepTheCatalogueAndGiveNoGift) {
  SetRemoteConfig(R"({"block_escape_config": {"levels_for_gift": 0, "start_hints": 2}})");
  OpenLevelOne();
  // The served record names no prices, so the second pack keeps the 10 of the catalogue.
  EXPECT_EQ(Manager().BundleInfos().front().packInfos[1].unlockAmount, 10);
  EXPECT_EQ(Amount("hints"), 2);
  SolveLevelOne();
  EXPECT_TRUE(ShowsText("You earned +1 star!"));
  EXPECT_FALSE(Shows("gift progress"));
  // A win with a period of 0 adds nothing to the 2 hints that the player started with.
  EXPECT_EQ(Amount("hints"), 2);
}

TEST_F(BlockEscapeTest, AGiftIsGivenWhenTheServerLowersThePeriodBelowTheCount) {
  SetRemoteConfig(R"({"block_escape_config": {"levels_for_gift": 1, "gifted_hints": 3}})");
  OpenLevelOne();
  // Read once the level is open, so the starting hints are already in it and the difference is the
  // gift alone.
  const int before = Amount("hints");
  SolveLevelOne();
  Play().Wait(3s);
  EXPECT_EQ(Amount("hints"), before + 3);
  // The first win brings the count from 0 to 1, which meets the period of 1: three hints are given
  // and the count starts over.
  EXPECT_EQ(Manager().Progress().numLevelsCompleted, 0);
}

TEST_F(BlockEscapeTest, ARepeatedCompletionWithoutAStarSetsTheBarToTheCount) {
  OpenLevelOne();
  FinishAboveTarget();
  EXPECT_FALSE(ShowsText("You earned +1 star!"));
  Press("replay");
  // The second finish is no first completion, so the count stays at 1 and the bar must stand at a
  // fifth, neither empty nor at two fifths.
  FinishAboveTarget();
  auto* popup = Slot<Stage>().Find<LevelCompletePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf("gift count"), "1 / 5");
  const Node* fill = popup->GetNode().Find("fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->Width(), popup->RewardProgressBar()->GetBarWidth(1.0f / 5));
}

using BlockEscapeAdsTest = levelpack::PackAdsTest<BlockEscapeTest>;

TEST_F(BlockEscapeAdsTest, ALevelLeftWhileItsAdClosesIsNotOpenedAfterwards) {
  StartApp();
  OpenLevelOne();
  SolveLevelOne();
  Press("levels");
  // The player goes away in the moment between the ad and the level it was shown for; the level's
  // start must then be dropped, not carried out over the screen they went to.
  LeaveWhileItsAdCloses("level/2");
  EXPECT_EQ(TopScreen(), "BundleScreen");
  EXPECT_FALSE(Manager().IsPlaying());
}

}  // namespace
}  // namespace zen::block_escape
