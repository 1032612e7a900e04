/*
 * Exercises the record of a level in play: block positions, move count, undo list, hint state and
 * time. A record starts from its level, changes through moves, undos and resets, and passes
 * through JSON. Loading only checks that the JSON can be read; whether the positions and indexes
 * suit a level is a separate check against that level.
 */
#include "games/levelpack/block_escape/rules/level_save_data.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/engine/engine_test.h"

namespace zen::block_escape {
namespace {

// Block 0 lies in row 3, block 1 stands in column 2 over rows 2 to 4, and block 2 lies in row 0
// over columns 3 and 4. The solution has two moves. The damaged saves further down depend on these
// places.
const LevelData& Example() {
  static const LevelData level =
      LevelData::FromText("lvl;6;3;0;3;2;False;2;2;3;True;3;0;2;False;2;1;2;0;0;4;3", "p", 0);
  return level;
}

TEST(LevelSaveDataTest, MovesOfOneBlockInARowCountOnceAndUndoTakesThemBack) {
  LevelSaveData save = LevelSaveData::New(Example());
  EXPECT_EQ(save.resetUsedCounter, 1);
  EXPECT_EQ(save.lastMovedBlockIndex, -1);
  EXPECT_EQ(save.blockPositions, (std::vector<Pos>{{0, 3}, {2, 2}, {3, 0}}));

  // A move to the block's own place returns false and leaves no undo entry. The three real moves
  // then count 1, 1, 2, because the second one moves block 2 again.
  EXPECT_FALSE(save.MoveBlock(2, {3, 0}));  // where it is already
  EXPECT_TRUE(save.undos.empty());
  EXPECT_TRUE(save.MoveBlock(2, {4, 0}));
  EXPECT_TRUE(save.MoveBlock(2, {1, 0}));
  EXPECT_TRUE(save.MoveBlock(1, {2, 3}));
  EXPECT_EQ(save.movesMade, 2);

  int block = 0;
  Pos pos;
  EXPECT_TRUE(save.UndoMove(block, pos));
  EXPECT_EQ(block, 1);
  EXPECT_EQ(pos, (Pos{2, 2}));
  EXPECT_EQ(save.movesMade, 1);
  // Undo also restores which block moved last, so that a further move of block 2 would still
  // belong to the same run.
  EXPECT_EQ(save.lastMovedBlockIndex, 2);
  save.UndoMove(block, pos);
  save.UndoMove(block, pos);
  // With nothing left to undo, the call returns false and still overwrites both outputs, with -1
  // and (0, 0).
  EXPECT_FALSE(save.UndoMove(block, pos));
  EXPECT_EQ(block, -1);
  EXPECT_EQ(pos, (Pos{0, 0}));
  EXPECT_EQ(save.movesMade, 0);
}

TEST(LevelSaveDataTest, AResetKeepsTheBoughtHintAndCountsItself) {
  LevelSaveData save = LevelSaveData::New(Example());
  save.hintUsed = true;
  save.nextHintMoveIndex = 1;
  save.time = 12.5f;
  save.MoveBlock(1, {2, 0});
  save.Reset(Example());
  EXPECT_TRUE(save.hintUsed);
  EXPECT_EQ(save.resetUsedCounter, 2);
  // The hint stays bought, but its steps begin again at the first move, since the blocks are back
  // at their starting places.
  EXPECT_EQ(save.nextHintMoveIndex, 0);
  EXPECT_EQ(save.time, 0);
  EXPECT_TRUE(save.undos.empty());
  EXPECT_EQ(save.blockPositions[1], (Pos{2, 2}));
}

TEST(LevelSaveDataTest, ASaveReadsBackWithItsKeysInOrder) {
  LevelSaveData save = LevelSaveData::New(Example());
  save.MoveBlock(1, {2, 0});
  save.time = 3.5f;
  const Json saved = save.Save();
  // Comparing the dumped text pins the key order too. The undo entry holds the state before the
  // move: block 1 at (2, 2), no moves made and no last block.
  EXPECT_EQ(
      saved.dump(),
      R"({"timestamp":"lvl","block_positions":[{"x":0,"y":3},{"x":2,"y":0},{"x":3,"y":0}],"hint_used":false,)"
      R"("hint_index":0,"moves_made":1,"last_index":1,"undos":[{"i":1,"x":2,"y":2,"moves_made":0,"last_index":-1}],)"
      R"("time":3.5,"reset_used_counter":1})");
  const auto loaded = LevelSaveData::Load(saved);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Save(), saved);

  // Missing members read as nothing.
  const auto bare = LevelSaveData::Load(Json::object());
  ASSERT_TRUE(bare);
  // A missing index reads as 0, which names block 0, whereas a new record has -1 for no block.
  EXPECT_EQ(bare->lastMovedBlockIndex, 0);
  EXPECT_TRUE(bare->blockPositions.empty());
}

using LevelSaveFitTest = EngineTest;

TEST_F(LevelSaveFitTest, ASaveThatDoesNotFitItsLevelIsToldApart) {
  // A member of the wrong type refuses the whole record, unlike a missing one.
  EXPECT_FALSE(LevelSaveData::Load(ParseJson(R"({"moves_made": "many"})")));
  EXPECT_TRUE(Logged("A level save does not read"));

  const LevelSaveData good = LevelSaveData::New(Example());
  EXPECT_TRUE(good.Fits(Example()));
  const std::pair<const char*, std::function<void(LevelSaveData&)>> damaged[] = {
      {"another number of blocks", [](LevelSaveData& save) { save.blockPositions.pop_back(); }},
      {"a block off its line", [](LevelSaveData& save) { save.blockPositions[1] = {3, 2}; }},
      {"a block off its line", [](LevelSaveData& save) { save.blockPositions[1] = {2, 4}; }},
      {"two blocks on one cell",
       [](LevelSaveData& save) {
         // Both blocks stay on their own lines, so only the overlap is wrong: block 1 covers rows
         // 0 to 2 of column 2, block 2 covers columns 1 and 2 of row 0, and they meet at (2, 0).
         save.blockPositions[1] = {2, 0};
         save.blockPositions[2] = {1, 0};
       }},
      {"an undo off the board", [](LevelSaveData& save) { save.undos.push_back({7, {0, 0}, 0, -1}); }},
      {"an undo of no block", [](LevelSaveData& save) { save.undos.push_back({1, {2, 0}, 0, 9}); }},
      {"the last block is no block", [](LevelSaveData& save) { save.lastMovedBlockIndex = 3; }},
      {"the hint is past the solution", [](LevelSaveData& save) { save.nextHintMoveIndex = 3; }},
  };
  for (const auto& [reason, damage] : damaged) {
    // Each damage is done to a fresh copy, so that one fault cannot hide another.
    LevelSaveData save = good;
    damage(save);
    EXPECT_FALSE(save.Fits(Example())) << reason;
    EXPECT_TRUE(Logged(reason)) << reason;
  }
}

}  // namespace
}  // namespace zen::block_escape
