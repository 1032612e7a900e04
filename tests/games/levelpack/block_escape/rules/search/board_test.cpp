/*
 * Checks the grid that the search works on: adding, moving and removing blocks, measuring free
 * room, copying, and the text that identifies a layout. Blocks and cells describe the same state
 * twice, so the tests look at both after a change. A refused add or move must leave both as they
 * were.
 */
#include "games/levelpack/block_escape/rules/search/board.h"

#include <gtest/gtest.h>

namespace zen::block_escape {
namespace {

struct Placed {
  int x, y, size;
  bool vertical;
};

// Ids follow the order of adding, so the first block listed is block 0, the target.
Board MakeBoard(std::initializer_list<Placed> blocks, int size = 6) {
  Board board;
  board.Initialize(size);
  for (const Placed& block : blocks) board.AddBlock(block.x, block.y, block.size, block.vertical);
  return board;
}

TEST(BoardTest, TheStateTextMarksTheTargetAndLettersTheOthersByTheirPlace) {
  Board lone = MakeBoard({{0, 3, 2, false}});
  std::string expected(36, '_');
  // The text runs row by row: the target at (0, 3) starts at 3 * 6 + 0 = 18.
  expected[18] = expected[19] = '#';
  EXPECT_EQ(lone.GetBoardState(), expected);

  // The same layout, its blocks added in another order and so with other ids, reads the same.
  Board one = MakeBoard({{0, 3, 2, false}, {2, 0, 3, true}, {3, 5, 3, false}});
  Board other = MakeBoard({{0, 3, 2, false}, {3, 5, 3, false}, {2, 0, 3, true}});
  EXPECT_EQ(one.GetBoardState(), other.GetBoardState());
  // Letters go by the first cell met in reading order, so the block in row 0 is A and the one in
  // row 5 is B, whichever was added first.
  EXPECT_EQ(one.GetBoardState().substr(0, 6), "__A___");
  EXPECT_EQ(one.GetBoardState().substr(30, 6), "___BBB");
}

TEST(BoardTest, AnAddThatDoesNotFitFailsAndStillUsesAnId) {
  Board board = MakeBoard({{0, 3, 2, false}});
  EXPECT_THROW(
      {
        try {
          // Columns 4 to 6 would be needed, and the last is 5. The inner catch checks the message
          // and rethrows, so that the outer check still sees the exception.
          board.AddBlock(4, 0, 3, false);
        } catch (const BoardError& error) {
          EXPECT_STREQ(error.what(), "Cannot add block, block wont fit on the board.");
          throw;
        }
      },
      BoardError);
  EXPECT_THROW(board.AddBlock(1, 2, 2, true), BoardError);  // onto block 0
  EXPECT_EQ(board.blocks.size(), 1u);
  board.AddBlock(0, 0, 2, true);
  // The two refused adds used up ids 1 and 2.
  EXPECT_EQ(board.blocks.back().blockId, "3");
  // The refused vertical block would have covered this free cell before reaching block 0 at (1,
  // 3); nothing of it may remain.
  EXPECT_TRUE(board.IsCellEmpty(1, 2));
}

TEST(BoardTest, InitialisingAgainChangesNothing) {
  Board board = MakeBoard({{0, 3, 2, false}});
  board.Initialize(8);
  EXPECT_EQ(board.boardSize, 6);
  EXPECT_EQ(board.cells.size(), 6u);
  EXPECT_EQ(board.blocks.size(), 1u);
}

TEST(BoardTest, RoomToMoveIsCountedUpToTheNextBlockOrTheEdge) {
  // Block 0 ends at column 1 and block 1 stands in column 4, which leaves columns 2 and 3, so a
  // room of 2. Block 1 covers rows 2 and 3, with two free rows on either side.
  Board board = MakeBoard({{0, 3, 2, false}, {4, 2, 2, true}, {5, 0, 2, true}});
  int amount = -1;
  EXPECT_FALSE(board.CanMoveBlock(0, -1, amount));
  EXPECT_EQ(amount, 0);
  EXPECT_TRUE(board.CanMoveBlock(0, 1, amount));
  EXPECT_EQ(amount, 2);
  EXPECT_TRUE(board.CanMoveBlock(1, 1, amount));
  EXPECT_EQ(amount, 2);
  EXPECT_TRUE(board.CanMoveBlock(1, -1, amount));
  EXPECT_EQ(amount, 2);
  EXPECT_FALSE(board.CanMoveBlock(2, -1, amount));
  EXPECT_THROW(board.CanMoveBlock(3, 1, amount), BoardError);
}

TEST(BoardTest, MovesTakeTheBlockAlongItsAxisAndARefusedOneChangesNothing) {
  Board board = MakeBoard({{0, 3, 2, false}, {4, 2, 2, true}});
  board.MoveBlock(1, 1, 2);
  EXPECT_EQ(board.blocks[1].cellPositions, (std::vector<Pos>{{4, 4}, {4, 5}}));
  EXPECT_TRUE(board.IsCellEmpty(4, 2));
  // Cells are indexed row first: this is x 4, y 5.
  EXPECT_EQ(board.cells[5][4].blockId, "1");
  board.MoveBlockTo("1", 4, 0);
  EXPECT_EQ(board.blocks[1].First(), (Pos{4, 0}));
  // An unknown id given as text is ignored, while an unknown index throws, as the calls below
  // show.
  board.MoveBlockTo("7", 0, 0);  // no such block

  const std::string before = board.GetBoardState();
  EXPECT_THROW(board.MoveBlockTo(1, 1, 3), BoardError);  // onto block 0
  EXPECT_THROW(board.MoveBlockTo(4, 0, 0), BoardError);
  EXPECT_EQ(board.GetBoardState(), before);

  board.RemoveBlock(1);
  EXPECT_EQ(board.blocks.size(), 1u);
  EXPECT_TRUE(board.IsCellEmpty(4, 0));
}

TEST(BoardTest, ACopySharesNothingAndStartsItsMarkersAtZero) {
  Board board = MakeBoard({{0, 3, 2, false}, {2, 2, 2, true}});
  board.cellMarker = 4;
  board.cells[2][2].vMarker = 4;
  board.AddMove("1", {2, 0});
  Board copy = board.Copy();
  copy.MoveBlock(1, -1, 2);
  copy.movesMade.clear();
  EXPECT_EQ(board.blocks[1].First(), (Pos{2, 2}));
  EXPECT_EQ(board.movesMade.size(), 1u);
  // The board's running marker is carried over, but the marks on the copied cells go back to 0.
  EXPECT_EQ(copy.cellMarker, 4);
  EXPECT_EQ(copy.cells[2][2].vMarker, 0);
  EXPECT_EQ(copy.globalBlockId, 2);
}

}  // namespace
}  // namespace zen::block_escape
