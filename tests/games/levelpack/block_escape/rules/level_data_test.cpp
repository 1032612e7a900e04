/*
 * Covers how a semicolon-separated level text becomes a playable level. The text is read at the
 * first look at its content, kept for later looks and written back unchanged. A text that breaks a
 * rule is refused with a reason, and the level then throws at every look tried here.
 */
#include "games/levelpack/block_escape/rules/level_data.h"

#include <gtest/gtest.h>

#include "games/levelpack/packs/test_packs.h"
#include "support/engine/engine_test.h"

namespace zen::block_escape {
namespace {

// After the stamp and grid size come 2 blocks as x;y;size;vertical, then 2 moves as block;x;y:
// block 1 goes to (2, 0), then block 0 to (4, 3).
constexpr char kExample[] = "lvl;6;2;0;3;2;False;2;2;3;True;2;1;2;0;0;4;3";

using LevelDataTest = EngineTest;

TEST_F(LevelDataTest, ALevelTextParsesOnFirstLookAndWritesBackTheSame) {
  int reads = 0;
  const LevelData level([&reads] { return ++reads, std::string(kExample); }, "p", 3);
  EXPECT_EQ(level.Id(), "p_3");
  // The id is built from the pack and index alone, so asking for it must not fetch the text.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(level.Timestamp(), "lvl");
  EXPECT_EQ(level.GridSize(), 6);
  ASSERT_EQ(level.Blocks().size(), 2u);
  EXPECT_EQ(level.Blocks()[1].pos, (Pos{2, 2}));
  EXPECT_EQ(level.Blocks()[1].size, 3);
  EXPECT_TRUE(level.Blocks()[1].isVertical);
  ASSERT_EQ(level.MovesToComplete().size(), 2u);
  EXPECT_EQ(level.MovesToComplete()[0].blockIndex, 1);
  EXPECT_EQ(level.MovesToComplete()[0].pos, (Pos{2, 0}));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(LevelText(level.Parsed()), kExample);

  // Spaces around numbers and any case of the booleans are read.
  EXPECT_EQ(ParseLevelText(" t; 6 ;1;0;3;2; false ;1;0;4;3\n").blocks[0].size, 2);
}

TEST_F(LevelDataTest, ALevelThatCannotBePlayedIsALoggedErrorAtEachLook) {
  // The texts break one rule each. In the overlap case, block 0 covers (0, 3) and (1, 3), while
  // the vertical block at (1, 2) covers rows 2 to 4 of column 1, so both hold (1, 3).
  const levelpack::RefusedText broken[] = {
      {"", "the grid size"},
      {"t;6", "the block count"},
      {"t;6;2;0;3;2;False;2;2;3", "the orientation of block 1"},
      {"t;6;1;0;3;2;False", "the move count"},
      {"t;6;1;0;3;2;False;1;0;4", "the y of move 0"},
      {"t;six;1", "is not a number"},
      {"t;6;1;0;3;2;Maybe;0", "is not True or False"},
      {"t;6;1;0;3;7;False;0", "outside"},
      {"t;6;2;0;3;2;False;4;4;3;True;0", "leaves the board"},
      {"t;6;2;0;3;2;False;1;2;3;True;0", "lies on another"},
      {"t;6;1;0;3;2;True;0", "block 0 is vertical"},
      {"t;6;1;0;3;2;False;1;3;4;3", "outside 0 to 0"},
      {"t;6;2;0;3;2;False;2;2;3;True;1;1;3;0", "off its line"},
      {"t;6;-1", "outside"},
      {"t;0;1", "outside"},
  };
  levelpack::ExpectRefused(ParseLevelText, broken);

  // The text stops before its move count, yet building the level succeeds. A failed parse is
  // logged anew each time, so two looks give two log lines.
  const LevelData level = LevelData::FromText("t;6;2;0;3;2;False", "p", 0);
  EXPECT_THROW(level.Blocks(), LevelDataError);
  EXPECT_THROW(level.Timestamp(), LevelDataError);
  EXPECT_EQ(CountLogged("Level p_0 cannot be played"), 2);
}

}  // namespace
}  // namespace zen::block_escape
