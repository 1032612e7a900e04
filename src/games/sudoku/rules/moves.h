#pragma once

#include <array>
#include <vector>

#include "games/sudoku/rules/data_game.h"
#include "games/sudoku/rules/grid.h"

namespace zen::Sudoku {

/// A cell as it was before a move.
struct BlockState {
  int index = 0;
  int value = 0;
  bool canEdit = true;
  Notes hintValue{};
};

/// One undo step: first the cell that the move was made on, then those whose notes it removed.
struct SudokuState {
  void AddBlockState(const DataGame& board, int index);

  std::vector<BlockState> blockStates;
};

/// What a move does to a board of 81 cells. Each returns the step that takes it back.
namespace Moves {

/// Also clears the cell's notes.
SudokuState Enter(DataGame& board, int index, int digit);
/// Also clears the cell's digit.
SudokuState ToggleNote(DataGame& board, int index, int digit);
/// Also frees a cell that auto-check has locked.
SudokuState Erase(DataGame& board, int index);

/// Removes the notes of the digit that `step` entered from that cell's peers, or from every cell once there are nine
/// of the digit, and adds those cells to the step.
void AutoRemoveNotes(DataGame& board, SudokuState& step);

/// Returns the cell that the move was made on.
int Undo(DataGame& board, const SudokuState& step);

}  // namespace Moves

/// How often each digit stands on the board, digit 1 first.
using DigitCounts = std::array<int, 9>;
DigitCounts CountDigits(const DataGame& board);

/// The editable cells without a digit, in board order.
std::vector<int> EmptyBlocks(const DataGame& board);
/// Whether a peer holds the cell's digit.
bool IsWrongInput(const DataGame& board, int index);
/// Whether the cell holds a digit that no peer does.
bool IsRigthInput(const DataGame& board, int index);
/// By the rules, whatever the solution digits are.
bool AreAllBlocksSolved(const DataGame& board);
/// The peers of a cell in those of its groups that hold nothing but solution digits.
std::vector<int> CompletedPeers(const DataGame& board, int index);
namespace SudokuFieldMask {

/// The cells that lie just that many rows or columns from the centre, in board order. Ring 0 is the centre.
std::vector<int> GetRingBlocksIndexes(int center, int ringNumber);

}  // namespace SudokuFieldMask

}  // namespace zen::Sudoku
