/*
 * Mixes a board by random legal slides and reports them in order, so that a caller can replay
 * them. ShuffleSteps gives the length of a round for Mix.
 */
#include "games/small/sliding/rules/shuffle.h"

#include <algorithm>
#include <cmath>

namespace zen::SlidingPuzzle {
namespace {

/// Slides a random tile that shares neither row nor column with the one before, and returns its number.
int SlideAcross(FieldState& state, int lastShuffledIndex, Random& random) {
  // For the first slide no tile has this number, and -1 matches no row or column.
  const Cell last = state.GetTilePosition(lastShuffledIndex).value_or(Cell{-1});
  while (true) {
    const int number = random.Range(1, state.size * state.size);
    const Cell cell = state.GetTilePosition(number).value();
    // After a slide along a row, the hole lies in the same row as that tile, so the next tile must
    // come from the hole's column. Slides thus alternate in direction, and none just undoes the
    // last.
    if (cell.x != last.x && cell.y != last.y && state.TryMoveTile(number)) return number;
  }
}

}  // namespace

int ShuffleSteps(float multiplier, int size) {
  const float steps = std::ceil((multiplier > 0 ? multiplier : kFallbackShuffleMultiplier) * static_cast<float>(size));
  // The cap is applied before the cast, so a huge multiplier cannot overflow the int.
  return static_cast<int>(std::min<float>(steps, kMostShuffleSteps));
}

std::vector<int> Mix(FieldState& state, int steps, Random& random) {
  std::vector<int> slid;
  // An unsolved board is returned as it is, with no slides. With steps of 0 this loop would not
  // end.
  while (state.IsSolved()) {
    for (int step = 0; step < steps; ++step)
      slid.push_back(SlideAcross(state, slid.empty() ? -1 : slid.back(), random));
  }
  return slid;
}

}  // namespace zen::SlidingPuzzle
