/*
 * Decides how a cell looks from the board, the highlights and the theme, without keeping any
 * state. A wrong digit outranks everything for the background; after it come the selected cell,
 * the cells that it sees, equal digits and the normal look.
 */
#include "games/sudoku/views/block_colors.h"

#include "games/sudoku/rules/moves.h"

namespace zen::Sudoku {
namespace {

BlockColors CalmBackground(const DataGame& board, int index, const Highlights& highlights, const Theme& theme) {
  const auto& selected = highlights.selected;
  if (selected == index) return {theme.boxSelectedColor, theme.boxSelectedMaterial};
  if (selected && Sees(*selected, index)) return {theme.boxHighlight, theme.boxHighlightMaterial};
  const int digit = board.blocks[index].num;
  const bool asSelected = highlights.identicalNumbers && selected && board.blocks[*selected].num == digit;
  // Zero is ruled out first: otherwise an empty selection would light up all the empty cells, and
  // so would a locked number of 0, which means none.
  if (digit != 0 && (asSelected || digit == highlights.lockedNumber)) {
    return {theme.boxSameNumberHighlight, theme.boxSameNumberHighlightMaterial};
  }
  return {theme.boxNormalColor, theme.boxNormalColorMaterial};
}

}  // namespace

BlockColors ColorsOf(const DataGame& board, int index, const Highlights& highlights, const Theme& theme) {
  const DataBlock& block = board.blocks.at(index);
  // Two separate checks, each with its own switch: one asks the rules about the board, the other
  // whether a filled cell is solved.
  const bool wrong = (highlights.duplicates && IsWrongInput(board, index)) ||
                     (highlights.mistakes && block.num != 0 && !block.IsSolved());
  const Color entered = wrong ? theme.wroungNumColor : theme.rightNumColor;
  BlockColors colors = wrong ? BlockColors{theme.boxWithWorngNum, theme.boxWithWrongNumMaterial}
                             : CalmBackground(board, index, highlights, theme);
  // Givens keep their own colour even if a check marks the cell as wrong.
  colors.digit = block.generated ? theme.defaultNumColor : entered;
  colors.notes = theme.hintNumColor;
  if (wrong && highlights.selected == index) colors.outline = theme.wroungNumColor;
  return colors;
}

}  // namespace zen::Sudoku
