/*
 * Holds the rules of the sliding puzzle on a flat list of numbers in which the hole is 0.
 * Positions are looked up by number, a slide is carried out as a chain of single steps into the
 * hole, and the other methods count on a state that would pass IsValid.
 */
#include "games/small/sliding/rules/field_state.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <glm/common.hpp>

#include "games/small/common/progress.h"

namespace zen::SlidingPuzzle {

FieldState FieldState::Solved(int size) {
  FieldState state{.field = std::vector<int>(size * size, kHole), .size = size, .difficulty = size - kSmallestSize};
  // The last entry is left out and stays the hole: size 3 gives 1 to 8, then 0.
  std::iota(state.field.begin(), state.field.end() - 1, 1);
  return state;
}

bool FieldState::IsValid() const {
  // The size is checked first, so Solved is not run for a size out of range.
  return size >= kSmallestSize && size <= kLargestSize && difficulty == size - kSmallestSize &&
         std::ranges::is_permutation(field, Solved(size).field) && Small::IsSoundCount(currentMoves) &&
         Small::IsSoundTime(currentTime);
}

bool FieldState::IsSolved() const { return field.back() == kHole && std::is_sorted(field.begin(), field.end() - 1); }

std::optional<Cell> FieldState::GetTilePosition(int number) const {
  const auto found = std::ranges::find(field, number);
  if (found == field.end()) return std::nullopt;
  return CellAt(static_cast<int>(found - field.begin()));
}

bool FieldState::CanMoveTile(int number) const {
  const auto tile = GetTilePosition(number);
  // On a field without a hole, value() throws.
  const Cell hole = GetTilePosition(kHole).value();
  return tile && number != kHole && (tile->x == hole.x || tile->y == hole.y);
}

bool FieldState::TryMoveTile(int number) {
  if (!CanMoveTile(number)) return false;
  const Cell tile = GetTilePosition(number).value();
  Cell hole = GetTilePosition(kHole).value();
  // The hole walks to the tile's cell. In the row 1 2 3 0, moving tile 1 shifts 3, then 2, then 1,
  // and leaves 0 1 2 3. CanMoveTile has ensured a shared row or column, so the step is straight
  // and meets the tile.
  for (const Cell step = glm::sign(tile - hole); hole != tile; hole += step) MoveIfPossible(hole + step, hole);
  return true;
}

bool FieldState::MoveIfPossible(Cell from, Cell to) {
  if (!Contains(from) || !Contains(to) || At(to) != kHole) return false;
  std::swap(At(from), At(to));
  return true;
}

void FieldState::Swap(int one, int other) {
  std::swap(At(GetTilePosition(one).value()), At(GetTilePosition(other).value()));
}

}  // namespace zen::SlidingPuzzle
