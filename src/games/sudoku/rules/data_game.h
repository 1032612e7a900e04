#pragma once

#include <array>
#include <vector>

#include "games/sudoku/rules/grid.h"

namespace zen::Sudoku {

/// Element d - 1 is the note for the digit d.
using Notes = std::array<bool, FieldWidth>;

/// One cell.
struct DataBlock {
  /// The digit in the cell; 0 when it is empty.
  int num = 0;
  /// False for a given, and for a right digit that auto-check has locked.
  bool canEdit = true;
  /// The cell is a given of the level.
  bool generated = true;
  /// The solution.
  int andNum = 1;
  Notes hintNum{};

  bool IsSolved() const { return num != 0 && num == andNum; }
  bool operator==(const DataBlock&) const = default;

  void Fields(auto& field) {
    field("num", num);
    field("e", canEdit);
    field("generated", generated);
    field("n", andNum);
    field("hintNum", hintNum);
  }
};

/// One board: the form of a level, and of a game in play.
struct DataGame {
  std::vector<DataBlock> blocks;

  /// 81 cells whose digits are all in range, whose solutions fill the grid by the rules, and whose locked cells
  /// hold their solutions. Every board of a session is.
  bool IsWellFormed() const;
  /// Givens included.
  int SolvedCount() const;
  int ReadOnlyCount() const;

  /// Gives each cell that cannot be edited its solution.
  void ShowReadOnlyDigits();
  /// Makes a level that has just been read ready for play.
  void Prepare();

  bool operator==(const DataGame&) const = default;
  void Fields(auto& field) { field("blocks", blocks); }
};

}  // namespace zen::Sudoku
