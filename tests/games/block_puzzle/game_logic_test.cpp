/*
 * Tests the rules of the block game on plain data, without starting a game. Shapes are texts of 0
 * and 1 that become cells, are turned and mirrored, and are drawn by weight into banks. Boards
 * reach the rules through a FieldAdapter, which answers whether a cell is occupied, and
 * CheckFieldsMatches returns the cleared cells while it fills in a ScoreChanging. Draws use the
 * shared generator behind BoardChance, so a repeatable deal needs a seed set first.
 */
#include "games/block_puzzle/rules/game_logic.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/rules/board_chance.h"
#include "games/block_puzzle/rules/rotate.h"

namespace zen::BlockPuzzle {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

class GameLogicTest : public BlockPuzzleTest {
 protected:
  /// A board of rules whose bricks are the listed cells.
  static GameLogic::FieldAdapter Board(glm::ivec2 size, std::vector<Cell> bricks, int block = 0) {
    // The lambda holds its own copy of the bricks, so the adapter stays valid after the argument
    // is gone. A block size of 0 turns region matching off.
    return {.Size = size,
            .occupied = [bricks](Cell c) { return std::ranges::find(bricks, c) != bricks.end(); },
            .SudokuBlockSize = block};
  }

  // The count is of steps, not of cells returned: nine steps with two cells skipped give seven
  // cells.
  static std::vector<Cell> Line(Cell from, Cell step, int count, std::vector<Cell> skip = {}) {
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
      if (std::ranges::find(skip, from + step * i) == skip.end()) cells.push_back(from + step * i);
    }
    return cells;
  }
};

TEST_F(GameLogicTest, TheShapesCellsTurnCounterClockwiseAboutTheirLowerLeftCorner) {
  // The first text line is the top row and y grows upward, so the lone 1 of "001" is cell (2, 1).
  // A quarter turn of this shape, two rows high, takes (x, y) to (1 - y, x): (2, 1) becomes (0,
  // 2).
  struct Case {
    float rotation;
    std::vector<Cell> cells;
    glm::ivec2 size;
  };
  // 001 over 111: an L whose upper brick is at the right.
  const std::vector<Case> cases{
      {0, {{2, 1}, {0, 0}, {1, 0}, {2, 0}}, {3, 2}},   {90, {{0, 2}, {1, 2}, {1, 1}, {1, 0}}, {2, 3}},
      {180, {{0, 1}, {1, 1}, {2, 1}, {0, 0}}, {3, 2}}, {270, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}, {2, 3}},
      {45, {{2, 1}, {0, 0}, {1, 0}, {2, 0}}, {3, 2}},  {360, {{2, 1}, {0, 0}, {1, 0}, {2, 0}}, {3, 2}},
  };
  for (const Case& c : cases) {
    const FigureItem item{.Value = "001\n111", .Rotation = c.rotation};
    EXPECT_THAT(item.AsCoordsWithRotation(), UnorderedElementsAreArray(c.cells)) << c.rotation;
    // An angle of 45 is no quarter turn and gives the unturned cells; its size is left out of the
    // comparison.
    if (c.rotation != 45) EXPECT_EQ(item.GetSize(), c.size) << c.rotation;
  }
  // ElementsAre also fixes the order: top line first, then left to right within a line.
  EXPECT_THAT(FigureItem{.Value = "001\n111"}.AsCoords(), ElementsAre(Cell{2, 1}, Cell{0, 0}, Cell{1, 0}, Cell{2, 0}));
  // The turned shape is 2 wide and 3 high, and the offset is half of one less than each: (2 - 1) /
  // 2 = 0.5 and (3 - 1) / 2 = 1. The round brackets keep the macro from splitting its arguments at
  // the inner comma.
  EXPECT_EQ(FigureItem({.Value = "111\n111", .Rotation = 90}).GetCellOffset(), glm::vec3(0.5f, 1, 0));
  // A negative angle counts as no turn and is not wrapped round to 270.
  EXPECT_EQ(Rotate::RotationUtils::GetRotation(-90), Rotate::Rotation::Rotate0);
}

TEST_F(GameLogicTest, ARaggedShapeHasNoBricksWhereItsLinesAreShort) {
  // The short top line is filled up on its right to the width of the longest line, so its brick
  // stays at x = 0 before the turn and lands on (0, 0) after it.
  const FigureItem ragged{.Value = "1\n111", .Rotation = 90};
  EXPECT_THAT(FigureItem({.Value = "1\n111"}).AsCoords(), ElementsAre(Cell{0, 1}, Cell{0, 0}, Cell{1, 0}, Cell{2, 0}));
  EXPECT_THAT(ragged.AsCoordsWithRotation(),
              UnorderedElementsAreArray({Cell{1, 2}, Cell{1, 1}, Cell{0, 0}, Cell{1, 0}}));
  EXPECT_EQ(ragged.GetSize(), glm::ivec2(2, 3));
  EXPECT_TRUE(FigureItem{.Value = ""}.AsCoordsWithRotation().empty());
}

TEST_F(GameLogicTest, MirroringReversesEachLineAndKeepsTheirOrder) {
  // Reversing the whole text would also swap the lines and give "111\n100".
  EXPECT_EQ(GameLogic::Mirror("001\n111"), "100\n111");
  EXPECT_EQ(GameLogic::Mirror("1101"), "1011");
  EXPECT_EQ(GameLogic::Mirror("1"), "1");
  EXPECT_EQ(GameLogic::Mirror("010\n111"), "010\n111");
}

TEST_F(GameLogicTest, AQuarterTurnMakesTheLastColumnTheFirstRow) {
  const Rotate::Matrix<int> m{{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(Rotate::Rotate<int>::PerformRotate(m), (Rotate::Matrix<int>{{3, 6}, {2, 5}, {1, 4}}));
  // A half turn equals two quarter turns: {{3, 6}, {2, 5}, {1, 4}} turned once more gives this
  // result.
  EXPECT_EQ(Rotate::Rotate<int>::DoRotate(m, Rotate::Rotation::Rotate180), (Rotate::Matrix<int>{{6, 5, 4}, {3, 2, 1}}));
  EXPECT_EQ(Rotate::Rotate<int>::DoRotate(m, Rotate::Rotation::Rotate0), m);
}

TEST_F(GameLogicTest, TheDrawIsWeightedAndASeedDealsTheSameBankAgain) {
  // Weights 1, 0 and 3 sum to 4, so 4000 draws should give about 1000, 0 and 3000. The standard
  // deviation is about 27, which makes the margin of 120 more than four of them.
  const FiguresSet set{{{"a", "1", 1}, {"b", "11", 0}, {"c", "111", 3}}};
  std::vector<int> drawn(3);
  for (int i = 0; i < 4000; ++i) {
    const FigureItem item = GameLogic::GetNextFigure(set);
    ++drawn[item.Name == "a" ? 0 : item.Name == "b" ? 1 : 2];
    EXPECT_EQ(static_cast<int>(item.Rotation) % 90, 0);
    EXPECT_LE(item.Rotation, 270);
  }
  EXPECT_NEAR(drawn[0], 1000, 120);
  EXPECT_LE(drawn[1], 2);
  EXPECT_NEAR(drawn[2], 3000, 120);

  // Seeding right before the deal discards whatever the draws above left in the shared generator.
  // Both the shapes and their turns have to repeat.
  const auto deal = [&](std::uint64_t seed) {
    BoardChance().Seed(seed);
    std::vector<std::pair<std::string, float>> bank;
    for (const FigureItem& item : GameLogic::GetNextFigures(set, 3)) bank.emplace_back(item.Value, item.Rotation);
    return bank;
  };
  EXPECT_EQ(deal(7), deal(7));
}

TEST_F(GameLogicTest, FreeOfWeightsOrBricksADrawStillGivesAFigure) {
  // With a weight sum of 0 there is nothing to draw by, and the first figure is taken.
  const FiguresSet unweighted{{{"first", "1", 0}, {"second", "11", 0}}};
  EXPECT_EQ(GameLogic::GetNextFigure(unweighted).Name, "first");
  // The shape without bricks holds 5 of the 6 weight units, so fifty draws would almost surely
  // expose it if it could be dealt.
  const FiguresSet holes{{{"hole", "000", 5}, {"duo", "11", 1}}};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(GameLogic::GetNextFigure(holes).Name, "duo");
  // When no figure has a brick, a nameless single brick stands in, so the caller still gets
  // something that can be placed.
  const FigureItem none = GameLogic::GetNextFigure(FiguresSet{{{"hole", "0", 1}}});
  EXPECT_EQ(none.Value, "1");
  EXPECT_FALSE(none.Name);
  EXPECT_TRUE(Logged("GetNextFigure: the set has no figure with a brick"));
}

TEST_F(GameLogicTest, ABankOfOneKindCannotAvoidRepeatingIt) {
  // With one kind in the set, avoiding repeats has to give way; insisting on it would never fill
  // the three places.
  const auto bank = GameLogic::GetNextFigures(FiguresSet{{{"only", "11", 1}}}, 3);
  ASSERT_EQ(bank.size(), 3u);
  for (const FigureItem& item : bank) EXPECT_EQ(item.Name, "only");
}

TEST_F(GameLogicTest, TheChancesReadAsWholePercentsOfTheWeightedFigures) {
  // The weights sum to 4, so a has 1/4 and c has 3/4. The figure of weight 0 is left out of the
  // text.
  EXPECT_EQ(GameLogic::GetFiguresProbabilities(FiguresSet{{{"a", "1", 1}, {"b", "1", 0}, {"c", "1", 3}}}),
            "a=25\nc=75");
}

TEST_F(GameLogicTest, FullLinesAndRegionsClearOnceEach) {
  struct Case {
    std::string what;
    glm::ivec2 size;
    std::vector<Cell> bricks;
    int block;
    int columns, rows, regions;
    std::size_t cleared;
  };
  // The row brings nine cells and the column eight, because the shared cell (4, 4) is skipped: 17
  // in all.
  std::vector<Cell> cross = Line({0, 4}, {1, 0}, 9);
  const std::vector<Cell> column = Line({4, 0}, {0, 1}, 9, {{4, 4}});
  cross.insert(cross.end(), column.begin(), column.end());
  std::vector<Cell> region;
  // Fills the block with x from 3 to 5 and y from 6 to 8; k = 4 gives its centre (4, 7).
  for (int k = 0; k < 9; ++k) region.emplace_back(3 + k % 3, 6 + k / 3);
  std::vector<Cell> wideRegion;
  // Fills x from 9 to 11, but a board 11 wide ends at x = 10, so this block is cut off and must
  // not count as a region.
  for (int k = 0; k < 9; ++k) wideRegion.emplace_back(9 + k % 3, k / 3);
  const std::vector<Case> cases{
      {"a row and a column", {9, 9}, cross, 3, 1, 1, 0, 17},
      {"a region, matching on", {9, 9}, region, 3, 0, 0, 1, 9},
      {"a region, matching off", {9, 9}, region, 0, 0, 0, 0, 0},
      {"past the last whole region", {11, 9}, wideRegion, 3, 0, 0, 0, 0},
      {"a row that is not full", {9, 9}, Line({0, 0}, {1, 0}, 8), 3, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new score for each case, so that counts cannot carry over from the one before.
    GameLogic::ScoreChanging score;
    const auto cleared = GameLogic::CheckFieldsMatches(score, Board(c.size, c.bricks, c.block));
    EXPECT_EQ(score.Columns, c.columns) << c.what;
    EXPECT_EQ(score.Rows, c.rows) << c.what;
    EXPECT_EQ(score.Regions, c.regions) << c.what;
    EXPECT_EQ(cleared.size(), c.cleared) << c.what;
  }
  // The column's cells come first, then the row's that were not listed yet.
  GameLogic::ScoreChanging score;
  GameLogic::FieldAdapter adapter = Board({9, 9}, cross);
  const auto cleared = GameLogic::CheckFieldsMatches(score, adapter);
  EXPECT_THAT(std::vector(cleared.begin(), cleared.begin() + 9), ElementsAreArray(Line({4, 0}, {0, 1}, 9)));
  // The column fills places 0 to 8, so the row's first cell comes at 9. A cell that was not
  // cleared gives -1.
  EXPECT_EQ(GameLogic::GetIndex(cleared, {0, 4}), 9);
  EXPECT_EQ(GameLogic::GetIndex(cleared, {0, 0}), -1);
}

TEST_F(GameLogicTest, AFiguresCellsCountAsTakenWhereItWouldLand) {
  // Row 2 lacks the cells at x = 3 and x = 4. The virtual cells set below fill the gap without
  // changing the bricks, which is how a landing can be tried before it happens.
  GameLogic::FieldAdapter adapter = Board({9, 9}, Line({0, 2}, {1, 0}, 9, {{3, 2}, {4, 2}}));
  GameLogic::ScoreChanging score;
  EXPECT_TRUE(GameLogic::CheckFieldsMatches(score, adapter).empty());
  adapter.virtualCells = {{3, 2}, {4, 2}};
  EXPECT_EQ(GameLogic::CheckFieldsMatches(score, adapter).size(), 9u);
  EXPECT_EQ(score.Rows, 1);
}

TEST_F(GameLogicTest, APlacementScoresByTheServedRewards) {
  SetRemote(R"({"reward_by_placing": 1, "reward_by_clearing": 9, "reward_by_combo": 5, "reward_by_streak": 4})");
  const GameLogic::ScoreChanging plain{.Placing = 4, .Rows = 1, .Columns = 1};
  EXPECT_EQ(plain.Clearing(), 2);
  // Two cleared lines at 9 points each are added to the 4 placed bricks: 22.
  EXPECT_EQ(plain.PointsSummary(), 4 + 18);
  const GameLogic::ScoreChanging streak{.Placing = 3, .Rows = 1, .Columns = 1, .Combos = 1, .Streak = 2};
  // One combo adds 5 and a streak of 2 adds 2 * 4, so the sum is 34.
  EXPECT_EQ(streak.PointsSummary(), 3 + 18 + 5 + 8);
  EXPECT_FALSE(GameLogic::ScoreChanging{.Placing = 3}.IsMatching());
}

}  // namespace
}  // namespace zen::BlockPuzzle
