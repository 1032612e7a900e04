/*
 * Plays the game through its real screens, from the lobby through packs and levels to the board.
 * Input goes through taps and drawn lines, and results are read both from the texts shown and from
 * the game manager. The cases cover paging, locked packs, hints, stars, progress kept after a
 * kill, and ads.
 */
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/dot_connect/screens/game_screen.h"
#include "games/levelpack/packs/pack_ads_test.h"
#include "support/app/game_moves.h"
#include "support/app/game_table.h"
#include "support/app/journey_test.h"
#include "support/engine/project_file.h"

namespace zen::dot_connect {
namespace {

/// Dot connect from the real lobby. Its first level: a 5 × 5 board with three lines.
class DotConnectTest : public JourneyTest {
 protected:
  // Starts from the lobby, so it fits a fresh launch or the time after a kill, not a moment inside
  // the game.
  void OpenPacks() {
    AwaitLobby();
    TapTile(Play(), "dot_connect");
    Settle();
    Press("play");
  }
  void OpenLevel(int number) {
    OpenPacks();
    Press("pack/garden_first");
    Press("level/" + std::to_string(number));
    // The start button does not have to appear, so it is pressed only when shown.
    if (Shows("start")) Press("start");
  }

  // Dereferences the instance unchecked, so the game must be open before this is called.
  static GameManager& Manager() { return *GameManager::Instance(); }
  static PackInfo& FirstPack() { return Manager().BundleInfos().front().packInfos.front(); }
  std::vector<std::string> Packs() {
    std::vector<std::string> packs;
    for (const NodeView& node : Play().Look().nodes) {
      if (node.name.starts_with("pack/")) packs.push_back(node.name);
    }
    return packs;
  }
  /// Draws the lines along their solutions until the level is done.
  void Solve() {
    // The limit of 20 rounds ends the loop even if a move fails to bring the board forward; the
    // checks after it then fail instead of the test hanging.
    for (int line = 0; line < 20 && !GameMoves::DotConnectBoard().empty(); ++line) {
      GameMoves::DotConnectMove(Play());
      Play().Wait(0.3s);
    }
    // Leaves time for the win to be shown before the caller reads the screen.
    Play().Wait(2s);
  }
  /// Where the first dot of the line lies on the board.
  Vec2 DotOf(int line) {
    // Needs an open level, since both the board's rectangle and the active level are used
    // unchecked.
    const ScreenView view = Play().Look();
    const auto& [left, top, width, height] = view.Named("board")->rect;
    const LevelData& level = *Manager().ActiveLevelData();
    // Cells are square and the grid is centred in its rectangle. For 5 × 5 cells in 500 × 600 the
    // size is 100, with 50 left over above, so the middle of cell (0, 0) lies at (50, 100) from
    // the corner.
    const float size = std::min(width / level.GridCols(), height / level.GridRows());
    const CellPos dot = level.LinePositions()[line].front();
    return {left + (width - size * level.GridCols()) / 2 + (dot.col + 0.5f) * size,
            top + (height - size * level.GridRows()) / 2 + (dot.row + 0.5f) * size};
  }
};

TEST_F(DotConnectTest, ThreeBundlesPageEachWithItsOwnPacksAndALockedPackSaysSo) {
  OpenPacks();
  EXPECT_EQ(TextOf("header"), "BUNDLES");
  const std::vector<std::vector<std::string>> pages{{"pack/garden_first", "pack/garden_second"},
                                                    {"pack/harbour_first", "pack/harbour_second"},
                                                    {"pack/mountain_first", "pack/mountain_second"}};
  // The order goes to both ends and back, so each page is reached from every neighbour it has.
  for (const int page : {0, 1, 2, 1, 0, 1, 2}) {
    // Static, so the page reached in one turn is still known in the next; the first turn presses
    // nothing because page 0 is already open.
    static int shown = 0;
    if (page > shown) Press("bundle_right");
    if (page < shown) Press("bundle_left");
    shown = page;
    EXPECT_EQ(Packs(), pages[page]) << "page " << page;
  }
  EXPECT_TRUE(ShowsText("Collect 60 "));
  Press("pack/mountain_first");
  EXPECT_TRUE(ShowsText("Locked pack"));
  EXPECT_EQ(TopScreen(), "MessagePopup");
  // Back closes only the message and leaves the bundles open beneath it.
  PressBack();
  EXPECT_EQ(TopScreen(), "BundleScreen");
}

TEST_F(DotConnectTest, AHintIsPaidForOnlyWhenTheGridLaysIt) {
  OpenLevel(1);
  EXPECT_EQ(TextOf("hints"), "5");
  // A second finger draws while the first taps the hint.
  Play().Down(DotOf(0), 1);
  Play().Tap("hint");
  Play().Up(1);
  Settle();
  // While a line is being drawn the grid lays no hint, so the tap must cost nothing. Once the
  // finger is up, the same button takes one hint, joins one line and counts as a move.
  EXPECT_EQ(Manager().HintAmount(), 5);
  EXPECT_EQ(TextOf("lines"), "0/3");
  Press("hint");
  EXPECT_EQ(Manager().HintAmount(), 4);
  EXPECT_EQ(TextOf("hints"), "4");
  EXPECT_EQ(TextOf("lines"), "1/3");
  EXPECT_EQ(TextOf("moves"), "1");
}

TEST_F(DotConnectTest, AFullBoardWinsItsStarAndAReplayStartsEmptyWithNothingToUndo) {
  OpenLevel(1);
  Solve();
  EXPECT_TRUE(ShowsText("You earned +1 star!"));
  EXPECT_EQ(TextOf("stars"), "1");
  EXPECT_TRUE(Manager().HasEarnedStar(FirstPack().LevelDatas()[0]));
  Press("replay");
  EXPECT_EQ(TopScreen(), "GameScreen");
  EXPECT_EQ(TextOf("moves"), "0");
  EXPECT_EQ(TextOf("fill"), "0%");
  const ScreenView view = Play().Look();
  const NodeView* undo = view.Named("undo");
  ASSERT_NE(undo, nullptr);
  // A win drops the undo step, and the replay must not bring back a line from the finished board.
  EXPECT_FALSE(undo->tappable);
  Solve();
  EXPECT_TRUE(ShowsText("You already gained a star for this level"));
  // The star belongs to the level and not to the win, so solving it again leaves the total at 1.
  EXPECT_EQ(TextOf("stars"), "1");
}

TEST_F(DotConnectTest, AKillDuringPlayKeepsTheStarsTheStatusesAndTheHints) {
  OpenLevel(1);
  Solve();
  // Winning the first level unlocked the second, where the hint is then spent: 5 becomes 4.
  Press("next");
  Press("hint");
  EXPECT_EQ(Manager().HintAmount(), 4);
  Kill();
  OpenLevel(2);
  EXPECT_EQ(Manager().StarAmount(), 1);
  EXPECT_EQ(Manager().HintAmount(), 4);
  EXPECT_TRUE(Manager().HasEarnedStar(FirstPack().LevelDatas()[0]));
  EXPECT_FALSE(Manager().IsLevelLocked(FirstPack().LevelDatas()[1]));
  // The line laid by the hint before the kill is still on the board of four lines, and so is its
  // move.
  EXPECT_EQ(TextOf("lines"), "1/4");
  EXPECT_EQ(TextOf("moves"), "1");
}

using DotConnectAdsTest = levelpack::PackAdsTest<DotConnectTest>;

TEST_F(DotConnectAdsTest, TheBannerShowsOverTheBoardAndAWatchedVideoRefillsTheHints) {
  StartApp();
  OpenPacks();
  EXPECT_FALSE(Shows("banner"));
  Press("pack/garden_first");
  Press("level/1");
  PassAd();
  if (Shows("start")) Press("start");
  Play().Wait(2s);
  EXPECT_TRUE(Shows("banner"));
  // Giving a negative amount empties the stock whatever it held, and the button then shows a plus
  // in place of a number.
  Manager().GiveHints(-Manager().HintAmount());
  EXPECT_EQ(TextOf("hints"), "+");
  Press("hint");
  ASSERT_TRUE(ShowsText("Out of hints"));
  Press("watch");
  PassAd();
  EXPECT_TRUE(ShowsText("Hints added"));
  // The stock was 0, so the watched video is worth exactly 3 hints.
  EXPECT_EQ(Manager().HintAmount(), 3);
  EXPECT_EQ(TextOf("hints"), "3");
  PressBack();
  PressBack();
  EXPECT_EQ(TopScreen(), "LevelListScreen");
  // The banner belongs to the board and must go when the level is left.
  EXPECT_FALSE(Shows("banner"));
}

TEST_F(DotConnectAdsTest, ALevelLeftWhileItsAdClosesIsNotOpenedAfterwards) {
  StartApp();
  OpenLevel(1);
  Solve();
  Press("levels");
  LeaveWhileItsAdCloses("level/2");
  EXPECT_EQ(TopScreen(), "BundleScreen");
  // Checking the screen alone would not be enough: the level must not have been started behind it
  // either.
  EXPECT_FALSE(Manager().IsPlaying());
}

}  // namespace
}  // namespace zen::dot_connect
