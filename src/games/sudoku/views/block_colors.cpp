#include "games/sudoku/views/block_colors.h"

#include "games/sudoku/rules/moves.h"

namespace zen::Sudoku {
namespace {

Color CalmBackground(const DataGame& board, int index, const Highlights& highlights, const Theme& theme) {
  const auto& selected = highlights.selected;
  if (selected == index) return theme.boxSelectedColor;
  if (selected && Sees(*selected, index)) return theme.boxHighlight;
  const int digit = board.blocks[index].num;
  const bool asSelected = highlights.identicalNumbers && selected && board.blocks[*selected].num == digit;
  return digit != 0 && (asSelected || digit == highlights.lockedNumber) ? theme.boxSameNumberHighlight
                                                                        : theme.boxNormalColor;
}

}  // namespace

BlockColors ColorsOf(const DataGame& board, int index, const Highlights& highlights, const Theme& theme) {
  const DataBlock& block = board.blocks.at(index);
  const bool wrong = (highlights.duplicates && IsWrongInput(board, index)) ||
                     (highlights.mistakes && block.num != 0 && !block.IsSolved());
  const Color entered = wrong ? theme.wroungNumColor : theme.rightNumColor;
  return {.background = wrong ? theme.boxWithWorngNum : CalmBackground(board, index, highlights, theme),
          .digit = block.generated ? theme.defaultNumColor : entered,
          .notes = theme.hintNumColor,
          .outline = wrong && highlights.selected == index ? std::optional(theme.wroungNumColor) : std::nullopt};
}

}  // namespace zen::Sudoku
