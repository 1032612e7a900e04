/*
 * Carries out moves on a board and judges whether it is solved or valid. The tiles stay in the
 * order of their home places, and only each tile's `index` changes as it moves.
 */
#include "games/small/hue/rules/field_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/small/common/progress.h"

namespace zen::HuePuzzle {
namespace {

// Columns are named by the letters of the alphabet.
constexpr int kLongestSide = 26;

// A side of 1 would make the gradient divide by zero.
bool IsSoundSide(int side) { return side >= 2 && side <= kLongestSide; }

}  // namespace

Color Cell::GetColor() const {
  const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  return {channel(colorR), channel(colorG), channel(colorB)};
}

void FieldState::Swap(int first, int second) {
  for (Cell& cell : field) {
    if (cell.index == first) {
      // Without the `else`, a tile just sent to `second` would be sent straight back.
      cell.index = second;
    } else if (cell.index == second) {
      cell.index = first;
    }
  }
  ++currentMoves;
}

int FieldState::TilesAtHome() const {
  int count = 0;
  for (int home = 0; home < std::ssize(field); ++home) count += field[home].index == home;
  return count;
}

bool FieldState::IsValid() const {
  if (!IsSoundSide(sizeX) || !IsSoundSide(sizeY) || std::ssize(field) != sizeX * sizeY) return false;
  for (int home = 0; home < std::ssize(field); ++home) {
    const Cell& cell = field[home];
    // Each place must be taken exactly once, and a pinned tile must be at home, since it could
    // never be brought there.
    if (std::ranges::count(field, home, &Cell::index) != 1 || (cell.isPinned && cell.index != home)) return false;
    if (!std::isfinite(cell.colorR + cell.colorG + cell.colorB)) return false;
  }
  return Small::IsSoundCount(currentMoves) && Small::IsSoundTime(currentTime);
}

}  // namespace zen::HuePuzzle
