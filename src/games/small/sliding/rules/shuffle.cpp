#include "games/small/sliding/rules/shuffle.h"

#include <algorithm>
#include <cmath>

namespace zen::SlidingPuzzle {

int ShuffleSteps(float multiplier, int size) {
  const float steps = std::ceil((multiplier > 0 ? multiplier : kFallbackShuffleMultiplier) * static_cast<float>(size));
  return static_cast<int>(std::min<float>(steps, kMostShuffleSteps));
}

bool Shuffler::Step(FieldState& state, Random& random) {
  if (stepsLeft_ == 0) {
    if (!state.IsSolved()) return false;
    stepsLeft_ = steps_;
  }
  --stepsLeft_;

  const Cell last = state.GetTilePosition(lastShuffledIndex_).value_or(Cell{-1});
  const auto slides = [&](int number) {
    const Cell cell = state.GetTilePosition(number).value();
    return cell.x != last.x && cell.y != last.y && state.TryMoveTile(number);
  };
  do {
    lastShuffledIndex_ = random.Range(1, state.size * state.size);
  } while (!slides(lastShuffledIndex_));
  return true;
}

}  // namespace zen::SlidingPuzzle
