#pragma once

#include "engine/core/random.h"
#include "games/small/sliding/rules/field_state.h"

namespace zen::SlidingPuzzle {

/// Stands in for a multiplier that gives no step.
inline constexpr float kFallbackShuffleMultiplier = 15;
/// Enough to mix the largest board through, and few enough to watch.
inline constexpr int kMostShuffleSteps = 600;

/// From 1 to `kMostShuffleSteps`, whatever the multiplier.
int ShuffleSteps(float multiplier, int size);

/// Mixes a board by legal slides, so that it stays solvable. It plays rounds of `steps` until one ends unsolved.
class Shuffler {
 public:
  explicit Shuffler(int steps) : steps_(steps) {}

  /// Makes one slide, across the line of the one before. False, and no slide, when the shuffle is over.
  bool Step(FieldState& state, Random& random);

 private:
  int steps_;
  int stepsLeft_ = 0;
  int lastShuffledIndex_ = -1;
};

}  // namespace zen::SlidingPuzzle
