/*
 * Makes a new board in three steps: tiles in solved order, then pins in mirrored groups, then a
 * shuffle of the rest. The pins come first because the shuffle leaves pinned tiles alone, and it
 * is repeated for as long as the board comes out solved.
 */
#include "games/small/hue/rules/new_puzzle.h"

#include <utility>

namespace zen::HuePuzzle {
namespace {

constexpr int kShuffleSwaps = 100;

void PinMirrorGroup(FieldState& state, int column, int row) {
  for (const int x : {column, state.sizeX - 1 - column}) {
    // On a 5 × 7 board, column 1 and row 2 pin columns 1 and 3 in rows 2 and 4.
    for (const int y : {row, state.sizeY - 1 - row}) state.HomeOf(x, y).isPinned = true;
  }
}

void Pinning(FieldState& state, Random& random) {
  const GridSize quarter = state.Size() / 2;
  // Without a middle row or column, pinning the whole quarter would leave nothing to shuffle.
  const bool hasMiddle = state.sizeX % 2 != 0 || state.sizeY % 2 != 0;
  // A 6 × 8 board has a quarter of 3 × 4, so at most 11 groups pin 44 tiles and leave 4 free.
  const int mostGroups = quarter.x * quarter.y - (hasMiddle ? 0 : 1);

  for (int groups = random.Range(1, mostGroups + 1); groups > 0; --groups) {
    int column = 0, row = 0;
    // The search starts at the corner, so the first group is always the four corners.
    while (state.HomeOf(column, row).isPinned) {
      column = random.Range(0, quarter.x);
      row = random.Range(0, quarter.y);
    }
    PinMirrorGroup(state, column, row);
  }
}

Cell& DrawFreeCell(FieldState& state, const Cell* except, Random& random) {
  // This ends only if some unpinned tile other than `except` exists.
  while (true) {
    Cell& cell = state.field[random.Range(0, state.sizeX * state.sizeY)];
    if (!cell.isPinned && &cell != except) return cell;
  }
}

void ShufflePuzzle(FieldState& state, Random& random) {
  const Cell* lastShuffledCell = nullptr;
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    Cell& first = DrawFreeCell(state, lastShuffledCell, random);
    std::swap(first.index, DrawFreeCell(state, &first, random).index);
    lastShuffledCell = &first;
  }
}

}  // namespace

FieldState NewPuzzle(GridSize size, const std::vector<Color>& gradient, Random& random) {
  FieldState state{.sizeX = size.x, .sizeY = size.y};
  for (int home = 0; const Color& color : gradient) {
    state.field.push_back({.index = home++, .colorR = color.r, .colorG = color.g, .colorB = color.b});
  }
  Pinning(state, random);
  while (state.IsSolved()) ShufflePuzzle(state, random);
  return state;
}

}  // namespace zen::HuePuzzle
