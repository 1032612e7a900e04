/*
 * Checks the moves and board queries of the number puzzle on one computed solution, where the
 * digit of any cell can be worked out from its index. Boards start empty or full and are then
 * altered in a few cells. Indexes run row by row from 0 to 80, and note n - 1 stands for digit n.
 */
#include "games/sudoku/rules/moves.h"

#include <gtest/gtest.h>

#include "games/sudoku/views/block_colors.h"

namespace zen::Sudoku {
namespace {

// Rows within a band shift by 3 and each band by 1 more, which keeps rows, columns and boxes free
// of repeats. Index 40 is row 4, column 4: (12 + 1 + 4) % 9 + 1 = 9.
int SolutionAt(int index) { return (RowOf(index) * 3 + RowOf(index) / 3 + ColumnOf(index)) % 9 + 1; }

DataGame EmptyBoard() {
  DataGame board;
  for (int index = 0; index < TotalBlocksCount; ++index)
    board.blocks.push_back({.generated = false, .andNum = SolutionAt(index)});
  return board;
}

DataGame FullBoard() {
  DataGame board = EmptyBoard();
  for (DataBlock& block : board.blocks) block.num = block.andNum;
  return board;
}

TEST(SudokuMovesTest, AnEntryClearsItsPeersNotesAndTheNinthClearsAllInOneUndoStep) {
  // With no other 1 on the board, the entry changes its own cell and 20 peers. With eight already
  // in cells 72 to 79 it is the ninth, so note 1 goes from all 81 cells.
  for (const auto& [copiesBefore, cellsChanged] : {std::pair{0, 21}, std::pair{8, 81}}) {
    DataGame board = EmptyBoard();
    for (DataBlock& block : board.blocks) block.hintNum = {true, true};
    for (int copy = 1; copy <= copiesBefore; ++copy) board.blocks[80 - copy].num = 1;
    const DataGame before = board;

    SudokuState step = Moves::Enter(board, 0, 1);
    // Adds its changes to the step that Enter returned, so a single Undo takes back both.
    Moves::AutoRemoveNotes(board, step);
    EXPECT_EQ(std::ssize(step.blockStates), cellsChanged);
    EXPECT_EQ(board.blocks[0].hintNum, Notes{});
    EXPECT_EQ(board.blocks[20].hintNum, (Notes{false, true}));
    EXPECT_EQ(board.blocks[40].hintNum[0], copiesBefore == 0);

    // A cell locked since the entry must not stop the undo.
    board.blocks[0].canEdit = false;
    EXPECT_EQ(Moves::Undo(board, step), 0);
    EXPECT_EQ(board, before);
  }
}

TEST(SudokuMovesTest, ABoardIsSolvedByTheRulesAndNotByItsSolution) {
  DataGame board = FullBoard();
  // Moves every digit up by one, 9 becoming 1: still a correct grid, though no cell matches its
  // andNum.
  for (DataBlock& block : board.blocks) block.num = block.num % 9 + 1;
  EXPECT_TRUE(AreAllBlocksSolved(board));
  // These two share a row and a box, so the swap breaks just columns 7 and 8.
  std::swap(board.blocks[79].num, board.blocks[80].num);
  EXPECT_FALSE(AreAllBlocksSolved(board));
  board = FullBoard();
  Moves::Erase(board, 40);
  EXPECT_FALSE(AreAllBlocksSolved(board));
}

TEST(SudokuMovesTest, CompletedGroupsGiveEachPeerOnce) {
  DataGame board = FullBoard();
  // Opens column 0, so the box and the row of cell 0 remain complete. The box comes first, and the
  // row then adds 3 to 8 without repeating 1 and 2.
  board.blocks[72].num = 0;
  EXPECT_EQ(CompletedPeers(board, 0), (std::vector{1, 2, 9, 10, 11, 18, 19, 20, 3, 4, 5, 6, 7, 8}));
  // Cell 1 already holds 2, so now the row and the box fail too.
  board.blocks[0].num = 2;
  EXPECT_TRUE(CompletedPeers(board, 0).empty());
}

TEST(SudokuMovesTest, RingsStopAtTheEdges) {
  EXPECT_EQ(SudokuFieldMask::GetRingBlocksIndexes(40, 0), std::vector{40});
  EXPECT_EQ(SudokuFieldMask::GetRingBlocksIndexes(8, 1), (std::vector{7, 16, 17}));
  // At distance 8 from the corner lie the last row and the last column, 9 + 9 - 1 = 17 cells. From
  // the centre the farthest ring is 4.
  EXPECT_EQ(SudokuFieldMask::GetRingBlocksIndexes(0, 8).size(), 17u);
  EXPECT_TRUE(SudokuFieldMask::GetRingBlocksIndexes(40, 5).empty());
}

TEST(SudokuMovesTest, TheFirstRuleThatHoldsColoursACell) {
  const Theme& theme = ShippedThemes().front();
  DataGame board = EmptyBoard();
  board.blocks[0].num = board.blocks[72].num = board.blocks[40].num = 1;  // Of these, only the first is right.
  // A wrong digit outranks the selection, and the selection's row, column and box outrank equal
  // digits. Cells 0 and 72 clash in column 0, while the 1 in cell 40 clashes with nothing and is
  // wrong only against its solution, 9. Cells 1 and 50 are both empty, which does not count as an
  // identical number.
  const struct {
    int index;
    Highlights highlights;
    Color background;
  } cases[]{
      {0, {.selected = 0, .duplicates = true}, theme.boxWithWorngNum},
      {0, {.selected = 0, .mistakes = true}, theme.boxSelectedColor},
      {40, {.duplicates = true}, theme.boxNormalColor},
      {40, {.mistakes = true}, theme.boxWithWorngNum},
      {72, {.selected = 0, .identicalNumbers = true}, theme.boxHighlight},
      {40, {.selected = 0, .identicalNumbers = true}, theme.boxSameNumberHighlight},
      {40, {.selected = 0}, theme.boxNormalColor},
      {50, {.selected = 1, .identicalNumbers = true}, theme.boxNormalColor},
      {40, {.lockedNumber = 1}, theme.boxSameNumberHighlight},
  };
  for (const auto& test : cases) {
    const BlockColors colors = ColorsOf(board, test.index, test.highlights, theme);
    EXPECT_EQ(colors.background, test.background) << "case " << &test - cases;
    EXPECT_EQ(colors.digit, test.background == theme.boxWithWorngNum ? theme.wroungNumColor : theme.rightNumColor);
  }
}

}  // namespace
}  // namespace zen::Sudoku
