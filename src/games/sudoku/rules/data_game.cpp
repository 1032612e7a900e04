/*
 * Checks and readies a board on the basis of two digits per cell: `num`, which is shown, and
 * `andNum`, which is the solution. Locked cells must show their solution, and `ShowReadOnlyDigits`
 * brings that about.
 */
#include "games/sudoku/rules/data_game.h"

#include <algorithm>
#include <bitset>

namespace zen::Sudoku {
namespace {

bool HasDigitsInRange(const DataBlock& block) {
  return block.num >= 0 && block.num <= FieldWidth && block.andNum >= 1 && block.andNum <= FieldWidth;
}

// A cell that cannot be edited can never change, so it must already hold its solution.
bool ShowsItsSolutionIfLocked(const DataBlock& block) { return block.canEdit || block.num == block.andNum; }

// Needs 81 cells with solutions from 1 to 9. A unit is right when nine different bits are set; a
// repeated digit leaves at most eight.
bool SolutionIsAGrid(const std::vector<DataBlock>& blocks) {
  for (int index = 0; index < TotalBlocksCount; ++index) {
    for (const auto partOf : {RowOf, ColumnOf, BoxOf}) {
      std::bitset<FieldWidth + 1> seen;
      for (const int cell : UnitAround(index, partOf)) seen.set(static_cast<std::size_t>(blocks[cell].andNum));
      if (seen.count() != FieldWidth) return false;
    }
  }
  return true;
}

}  // namespace

bool DataGame::IsWellFormed() const {
  // The order matters: size and digit range are settled before `SolutionIsAGrid` indexes cells and
  // sets bits by digit.
  return blocks.size() == TotalBlocksCount && std::ranges::all_of(blocks, HasDigitsInRange) &&
         std::ranges::all_of(blocks, ShowsItsSolutionIfLocked) && SolutionIsAGrid(blocks);
}

int DataGame::SolvedCount() const { return static_cast<int>(std::ranges::count_if(blocks, &DataBlock::IsSolved)); }

int DataGame::ReadOnlyCount() const { return static_cast<int>(std::ranges::count(blocks, false, &DataBlock::canEdit)); }

void DataGame::ShowReadOnlyDigits() {
  for (DataBlock& block : blocks) {
    if (!block.canEdit) block.num = block.andNum;
  }
}

void DataGame::Prepare() {
  ShowReadOnlyDigits();
  // Right only for a fresh level, where locked cells are the givens. In play, auto-check locks
  // cells too.
  for (DataBlock& block : blocks) block.generated = !block.canEdit;
}

}  // namespace zen::Sudoku
