/*
 * Applies moves to a board and answers questions about its digits. A move first records the cell's
 * old state in a step and then changes the cell, and `AutoRemoveNotes` may extend that step, so
 * `Undo` can take back the move and its removed notes together. The rule checks compare shown
 * digits with each other, while `CompletedPeers` compares them with the solution.
 */
#include "games/sudoku/rules/moves.h"

#include <algorithm>
#include <cstdlib>

namespace zen::Sudoku {

void SudokuState::AddBlockState(const DataGame& board, int index) {
  const DataBlock& block = board.blocks.at(index);
  blockStates.push_back({index, block.num, block.canEdit, block.hintNum});
}

SudokuState Moves::Enter(DataGame& board, int index, int digit) {
  SudokuState step;
  step.AddBlockState(board, index);
  board.blocks[index].num = digit;
  board.blocks[index].hintNum = {};
  return step;
}

SudokuState Moves::ToggleNote(DataGame& board, int index, int digit) {
  SudokuState step;
  step.AddBlockState(board, index);
  board.blocks[index].num = 0;
  // Digit d sits at element d - 1, so 0 is not a valid digit here and `at` throws for it.
  bool& note = board.blocks[index].hintNum.at(digit - 1);
  note = !note;
  return step;
}

SudokuState Moves::Erase(DataGame& board, int index) {
  // `Enter` records the cell while `canEdit` still has its old value, so undoing the erasure also
  // restores the lock.
  SudokuState step = Enter(board, index, 0);
  board.blocks[index].canEdit = true;
  return step;
}

// Call it after `Enter` with a digit from 1 to 9 and with that call's step: the first entry names
// the cell, and its digit is read from the board.
void Moves::AutoRemoveNotes(DataGame& board, SudokuState& step) {
  const int entered = step.blockStates.front().index;
  const int digit = board.blocks[entered].num;
  // The count includes the digit just entered, so the ninth 5 clears the remaining notes for 5 on
  // the whole board.
  const bool everywhere = CountDigits(board).at(digit - 1) == 9;
  for (int index = 0; index < TotalBlocksCount; ++index) {
    bool& note = board.blocks[index].hintNum[digit - 1];
    if (!note || !(everywhere || Sees(index, entered))) continue;
    // Recorded before the note goes, or undo would restore the cell without it. The entered cell
    // is not recorded twice, as `Enter` has already emptied its notes.
    step.AddBlockState(board, index);
    note = false;
  }
}

int Moves::Undo(DataGame& board, const SudokuState& step) {
  for (const BlockState& state : step.blockStates) {
    DataBlock& block = board.blocks.at(state.index);
    block.num = state.value;
    block.canEdit = state.canEdit;
    block.hintNum = state.hintValue;
  }
  return step.blockStates.front().index;
}

DigitCounts CountDigits(const DataGame& board) {
  DigitCounts counts{};
  for (const DataBlock& block : board.blocks) {
    if (block.num > 0) ++counts.at(block.num - 1);
  }
  return counts;
}

std::vector<int> EmptyBlocks(const DataGame& board) {
  std::vector<int> empty;
  for (int index = 0; index < TotalBlocksCount; ++index) {
    if (board.blocks[index].canEdit && board.blocks[index].num == 0) empty.push_back(index);
  }
  return empty;
}

bool IsWrongInput(const DataGame& board, int index) {
  const int digit = board.blocks.at(index).num;
  // An empty cell is neither wrong nor right: `IsRigthInput` refuses 0 as well.
  if (digit == 0) return false;
  for (int other = 0; other < TotalBlocksCount; ++other) {
    if (board.blocks[other].num == digit && other != index && Sees(index, other)) return true;
  }
  return false;
}

bool IsRigthInput(const DataGame& board, int index) {
  return board.blocks.at(index).num != 0 && !IsWrongInput(board, index);
}

bool AreAllBlocksSolved(const DataGame& board) {
  for (int index = 0; index < TotalBlocksCount; ++index) {
    if (!IsRigthInput(board, index)) return false;
  }
  return true;
}

std::vector<int> CompletedPeers(const DataGame& board, int index) {
  std::vector<int> peers;
  for (const auto partOf : {BoxOf, ColumnOf, RowOf}) {
    const Unit group = UnitAround(index, partOf);
    if (!std::ranges::all_of(group, [&](int cell) { return board.blocks[cell].IsSolved(); })) continue;
    for (const int cell : group) {
      // Groups overlap, so a cell already listed through its box is not added again through its
      // column or row.
      if (cell != index && std::ranges::count(peers, cell) == 0) peers.push_back(cell);
    }
  }
  return peers;
}

std::vector<int> SudokuFieldMask::GetRingBlocksIndexes(int center, int ringNumber) {
  std::vector<int> ring;
  for (int index = 0; index < TotalBlocksCount; ++index) {
    const int rows = std::abs(RowOf(index) - RowOf(center)), columns = std::abs(ColumnOf(index) - ColumnOf(center));
    // The larger of the two distances makes the rings square. Around cell 40, ring 1 has eight
    // cells; around corner 0 it has only 1, 9 and 10.
    if (std::max(rows, columns) == ringNumber) ring.push_back(index);
  }
  return ring;
}

}  // namespace zen::Sudoku
