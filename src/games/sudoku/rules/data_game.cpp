#include "games/sudoku/rules/data_game.h"

#include <algorithm>

namespace zen::Sudoku {

bool DataGame::IsWellFormed() const {
  const auto hasDigitsInRange = [](const DataBlock& block) {
    return block.num >= 0 && block.num <= FieldWidth && block.andNum >= 1 && block.andNum <= FieldWidth;
  };
  return blocks.size() == TotalBlocksCount && std::ranges::all_of(blocks, hasDigitsInRange);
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
  for (DataBlock& block : blocks) block.generated = !block.canEdit;
}

}  // namespace zen::Sudoku
