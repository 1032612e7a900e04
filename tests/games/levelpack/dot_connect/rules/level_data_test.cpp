/*
 * Checks how a level's text, an id line followed by a JSON grid, becomes a LevelData. The text
 * comes either from a loader called on first need or directly, and a table of broken texts is
 * matched with the reason given for each.
 */
#include "games/levelpack/dot_connect/rules/level_data.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "games/levelpack/packs/test_packs.h"
#include "support/engine/engine_test.h"

namespace zen::dot_connect {
namespace {

// Each line is a flat list of row and column pairs, so [1,0, 2,0, 2,1, 2,2] is four cells. The 7
// at row 2, column 3 spoils the grid until the test swaps it for a 2.
constexpr char kExample[] =
    "a\n{\"rows\": 3, \"cols\": 4, \"cells\": [[0,0,0,2],[0,1,0,0],[0,0,0,7]], "
    "\"line_coords\": [[0,0, 0,1, 0,2], [1,0, 2,0, 2,1, 2,2]]}";

using DotLevelDataTest = EngineTest;

TEST_F(DotLevelDataTest, TheIdIsTheFirstLineAndTheGridTheJsonAfterIt) {
  int reads = 0;
  const LevelData level([&reads] { return ++reads, std::string(kExample); }, "p", 3);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(level.PackId(), "p");
  EXPECT_EQ(level.LevelIndex(), 3);
  EXPECT_THROW(level.GridCells(), LevelDataError);  // 7 is no cell code
  EXPECT_EQ(level.Id(), "a");
  // GridCells and Id both needed the text, yet the loader ran once: a grid that fails is not read
  // again, and the id is still available.
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(Logged("[LevelData] Level 3 of pack p cannot be played: the code of cell 2_3 is 7"));

  std::string text = kExample;
  text.replace(text.find('7'), 1, "2");
  const LevelData fixed = LevelData::FromText(text, "p", 0);
  EXPECT_EQ(fixed.GridRows(), 3);
  EXPECT_EQ(fixed.GridCols(), 4);
  EXPECT_EQ(fixed.GridCells()[2][3], kBlank);
  EXPECT_EQ(fixed.GridCells()[1][1], kBlock);
  ASSERT_EQ(fixed.LinePositions().size(), 2u);
  EXPECT_EQ(fixed.LinePositions()[0], (Line{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(fixed.LinePositions()[1].back(), (CellPos{2, 2}));
  EXPECT_EQ(fixed.Id(), "a");
  EXPECT_EQ(ParseLevelText(LevelText(fixed.Parsed())).lines, fixed.LinePositions());
  // The carriage return of a Windows line ending is not part of the id.
  EXPECT_EQ(ParseLevelId("b\r\n{}"), "b");
}

// The separator matters: without it both positions would read 213 and be taken for the same cell.
TEST_F(DotLevelDataTest, PositionsAreEqualAndHashedByTheirText) {
  EXPECT_EQ((CellPos{2, 13}).ToString(), "2_13");
  EXPECT_EQ((CellPos{21, 3}).ToString(), "21_3");
  EXPECT_NE((CellPos{2, 13}), (CellPos{21, 3}));
  const std::unordered_set<CellPos> cells{{2, 13}, {21, 3}, {2, 13}};
  EXPECT_EQ(cells.size(), 2u);
}

TEST_F(DotLevelDataTest, ATextThatCannotBePlayedSaysWhy) {
  // A missing "rows" counts as 0 and is refused for its value, as 99 is. A line needs whole pairs
  // and at least two cells, so [0,0,0] and [0,0] get the same answer. With 2 columns the last
  // index is 1, which puts column 2 outside the grid.
  const levelpack::RefusedText broken[] = {
      {"{\"rows\": 1}", "no line feed"},
      {"\n{\"rows\": 1}", "the id is empty"},
      {"a\n{\"rows\": ", "the grid does not read"},
      {"a\n[]", "the grid is no object"},
      {"a\n{\"cols\": 2}", "\"rows\" is 0"},
      {"a\n{\"rows\": 1, \"cols\": 2.5}", "\"cols\" is no whole number"},
      {"a\n{\"rows\": 99, \"cols\": 2}", "\"rows\" is 99"},
      {"a\n{\"rows\": 2, \"cols\": 2, \"cells\": [[0,0]]}", "\"cells\" has 1 rows, not 2"},
      {"a\n{\"rows\": 1, \"cols\": 2, \"cells\": [[0]]}", "row 0 of \"cells\" is no list of 2 codes"},
      {"a\n{\"rows\": 1, \"cols\": 2, \"cells\": [[0,0]], \"line_coords\": [[0,0,0]]}", "line 0 is no list"},
      {"a\n{\"rows\": 1, \"cols\": 2, \"cells\": [[0,0]], \"line_coords\": [[0,0]]}", "line 0 is no list"},
      {"a\n{\"rows\": 1, \"cols\": 2, \"cells\": [[0,0]], \"line_coords\": [[0,0,0,2]]}", "a column of line 0 is 2"},
      {"a\n{\"rows\": 1, \"cols\": 2, \"cells\": [[0,1]], \"line_coords\": [[0,0,0,1]]}", "0_1, which is no open"},
      {"a\n{\"rows\": 1, \"cols\": 3, \"cells\": [[0,0,0]], \"line_coords\": [[0,0,0,1],[0,1,0,2]]}",
       "line 1 crosses 0_1, which another line takes"},
  };
  levelpack::ExpectRefused(ParseLevelText, broken);
}

}  // namespace
}  // namespace zen::dot_connect
