/*
 * Converts the saved board text to a list of ones and zeros and back.
 */
#include "games/block_puzzle/rules/game_state_blocks.h"

namespace zen::BlockPuzzle {

std::vector<int> GameStateBlocks::GetField() const {
  std::vector<int> cells;
  for (char c : field) {
    if (c != '\n') cells.push_back(c == '1' ? 1 : 0);
  }
  return cells;
}

void GameStateBlocks::SetField(const std::vector<int>& cells) {
  field.clear();
  // Any value but 1 becomes a gap, and no line feeds are written.
  for (int cell : cells) field += cell == 1 ? '1' : '0';
}

}  // namespace zen::BlockPuzzle
