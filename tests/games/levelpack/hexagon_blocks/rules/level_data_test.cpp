/*
 * Checks how one comma-separated text becomes a level: a header of timestamp, type, orientation
 * flag, rows and columns, then one code per cell, row by row, and optionally a second block of
 * codes for extra shapes. ParseLevelText does the reading and LevelText writes the same format
 * back. LevelData wraps a reader function and calls it on the first look at the content, then
 * keeps the outcome, whether good or bad.
 */
#include "games/levelpack/hexagon_blocks/rules/level_data.h"

#include <gtest/gtest.h>

#include "games/levelpack/packs/test_packs.h"
#include "support/engine/engine_test.h"

namespace zen::hexagon_blocks {
namespace {

// Two rows of three cells: 2,2,0 and 1,3,3. Code 0 is a blank cell, 1 a block, and codes from 2 up
// name the shape that covers a normal cell.
constexpr char kExample[] = "100,0,False,2,3,2,2,0,1,3,3";

using HexLevelDataTest = EngineTest;

TEST_F(HexLevelDataTest, ALevelTextGivesItsGridAndItsShapesOnFirstLook) {
  int reads = 0;
  const LevelData level([&reads] { return ++reads, std::string(kExample); }, "pack", 4);
  EXPECT_EQ(level.Id(), "pack_4");
  // The id comes from the pack and index alone, so asking for it does not read the text. The look
  // at the timestamp does.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(level.Timestamp(), "100");
  EXPECT_EQ(level.Type(), LevelType::Square);
  EXPECT_TRUE(level.IsVertHexagons());
  EXPECT_EQ(level.YCells(), 2);
  EXPECT_EQ(level.XCells(), 3);
  using enum CellType;
  EXPECT_EQ(level.GridCellTypes(),
            (std::vector<std::vector<CellType>>{{Normal, Normal, Blank}, {Block, Normal, Normal}}));
  ASSERT_EQ(level.Shapes().size(), 2u);
  const Shape& first = level.Shapes()[0];
  EXPECT_EQ(first.cellPositions, (std::vector<CellPos>{{0, 0}, {1, 0}}));
  // Bounds are x, y, width, height in cells: this shape covers two columns of one row.
  EXPECT_EQ(first.bounds, (CellRect{0, 0, 2, 1}));
  EXPECT_TRUE(first.isNeededToSolve);
  EXPECT_EQ(level.Shapes()[1].index, 1);
  EXPECT_EQ(level.Shapes()[1].cellPositions, (std::vector<CellPos>{{1, 1}, {2, 1}}));
  EXPECT_EQ(level.Shapes()[1].bounds, (CellRect{1, 1, 2, 1}));
  EXPECT_TRUE(level.Shapes()[1].isNeededToSolve);
  EXPECT_EQ(reads, 1);
}

TEST_F(HexLevelDataTest, ASecondBlockAddsExtraShapesAndLeavesTheGridAlone) {
  const ParsedLevel level = ParseLevelText(std::string(kExample) + ",0,0,0,4,4,0");
  ASSERT_EQ(level.shapes.size(), 3u);
  // Code 4 in the second block covers (0, 1) and (1, 1). The grid still has a block at (0, 1),
  // because only the first block decides cell types.
  EXPECT_EQ(level.shapes[2].cellPositions, (std::vector<CellPos>{{0, 1}, {1, 1}}));
  EXPECT_FALSE(level.shapes[2].isNeededToSolve);
  EXPECT_EQ(level.gridCellTypes, ParseLevelText(kExample).gridCellTypes);
  EXPECT_EQ(LevelText({"100", LevelType::Square, false, 2, 3, {2, 2, 0, 1, 3, 3}, {0, 0, 0, 4, 4, 0}}),
            std::string(kExample) + ",0,0,0,4,4,0");
}

TEST_F(HexLevelDataTest, ShapesComeInTheOrderTheirCodesAreFirstMet) {
  // Codes 5 then 2; the largest code is 5, so the first four shapes would be needed.
  const ParsedLevel level = ParseLevelText(" t , 2 , true ,1,3, 5,2,5");
  EXPECT_EQ(level.levelType, LevelType::Hexagon);
  EXPECT_FALSE(level.IsVertHexagons());
  ASSERT_EQ(level.shapes.size(), 2u);
  EXPECT_EQ(level.shapes[0].cellPositions, (std::vector<CellPos>{{0, 0}, {2, 0}}));
  EXPECT_EQ(level.shapes[0].bounds, (CellRect{0, 0, 3, 1}));
  EXPECT_TRUE(level.shapes[1].isNeededToSolve);
  // Blank and block cells alone make a level without shapes, which still parses.
  EXPECT_EQ(ParseLevelText("t,1,FALSE,1,2,0,1").shapes.size(), 0u);
  // The anchor is the shape's first cell: on a triangle grid, an odd x + y points down.
  const ParsedLevel triangles = ParseLevelText("t,1,False,2,3,1,1,1,1,2,2");
  EXPECT_EQ(triangles.shapes[0].Anchor(), (CellPos{1, 1}));
  EXPECT_FALSE(triangles.shapes[0].IsAnchorFlipped());
  // Here the shape starts at (2, 1), and 2 + 1 is odd, so it is flipped. The one above starts at
  // (1, 1), an even sum.
  EXPECT_TRUE(ParseLevelText("t,1,False,2,3,1,1,1,1,1,2").shapes[0].IsAnchorFlipped());
  EXPECT_EQ((CellPos{2, 5}).ToString(), "[2,5]");
}

TEST_F(HexLevelDataTest, ALevelThatCannotBePlayedIsALoggedErrorAtEachLook) {
  // Fields are counted from 0, the timestamp. Rows and columns are checked one by one, since -2
  // times -3 would match the six codes that follow. A second block, once begun, must be complete,
  // and a trailing comma counts as one more field.
  const levelpack::RefusedText broken[] = {
      {"", "the level type"},
      {"t,3,False,1,1,2", "the level type (field 1) is 3"},
      {"t,0,Maybe,1,1,2", "not True or False"},
      {"t,0,False,0,1", "the number of rows (field 3) is 0"},
      {"t,0,False,2,65", "the number of columns (field 4) is 65"},
      {"t,0,False,-2,-3,2,2,2,2,2,2", "the number of rows"},
      {"t,0,False,2,2,2,2,2", "the text ends before the first code of cell [1,1]"},
      {"t,0,False,2,2,2,2,x,2", "the first code of cell [0,1] (field 7) is not a number"},
      {"t,0,False,1,2,2,-2", "the first code of cell [1,0] (field 6) is -2"},
      {"t,0,False,1,2,2,2,3", "the text ends before the second code of cell [1,0]"},
      {"t,0,False,1,2,2,2,3,3,", "1 fields follow the 4 codes"},
  };
  levelpack::ExpectRefused(ParseLevelText, broken);
  int reads = 0;
  const LevelData level([&reads] { return ++reads, std::string("t,0,False,2"); }, "p", 0);
  EXPECT_THROW(level.Shapes(), LevelDataError);
  EXPECT_THROW(level.Timestamp(), LevelDataError);
  // The failure is kept like a good result: the second look throws again without reading the text
  // again.
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(Logged("[LevelData] Level p_0 cannot be played: the text ends before the number of columns"));
}

}  // namespace
}  // namespace zen::hexagon_blocks
