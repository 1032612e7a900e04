/*
 * Builds the empty board and judges a whole one: whether a move is left, and whether the field can
 * be a game in progress.
 */
#include "games/small/twenty48/rules/field_state.h"

#include <algorithm>
#include <bit>

#include "games/small/common/progress.h"

namespace zen::Twenty48 {
namespace {

// Far above what play can reach, and low enough that merging a board full of them overflows nothing.
constexpr int kLargestValue = 1 << 22;

// The test for a single bit lets powers of two through, so 8 passes and 6 fails. It would also
// accept 1, hence the lower bound of 2.
bool IsSoundValue(int value) {
  return value == 0 || (value >= 2 && value <= kLargestValue && std::has_single_bit(static_cast<unsigned>(value)));
}

}  // namespace

FieldState::FieldState() {
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) At({column, row}) = {.x = column, .y = row};
  }
}

// Looking left and up is enough, as it meets each pair of neighbours once: columns 1 and 2 are
// compared from column 2.
bool FieldState::IsGameOver() const {
  return std::ranges::none_of(AllTiles(), [this](const Tile& tile) {
    return tile.IsEmpty() || (tile.x > 0 && At({tile.x - 1, tile.y}).value == tile.value) ||
           (tile.y > 0 && At({tile.x, tile.y - 1}).value == tile.value);
  });
}

bool FieldState::IsValid() const {
  // A board with no tiles needs its own test, because `IsGameOver` is false for it.
  return Small::IsSoundCount(movesCount) && Small::IsSoundCount(gameScore) && Small::IsSoundTime(gameTime) &&
         std::ranges::equal(AllTiles(), FieldState().AllTiles(), {}, &Tile::Place, &Tile::Place) &&
         std::ranges::all_of(AllTiles(), IsSoundValue, &Tile::value) &&
         !std::ranges::all_of(AllTiles(), &Tile::IsEmpty) && !IsGameOver();
}

}  // namespace zen::Twenty48
