#pragma once

#include <vector>

#include "engine/core/random.h"
#include "games/small/sliding/rules/field_state.h"

namespace zen::SlidingPuzzle {

/// Stands in for a multiplier that gives no step.
inline constexpr float kFallbackShuffleMultiplier = 15;
/// Enough to mix the largest board through, and few enough to watch.
inline constexpr int kMostShuffleSteps = 600;

/// From 1 to `kMostShuffleSteps`, whatever the multiplier.
int ShuffleSteps(float multiplier, int size);

/// Mixes a solved board by legal slides, so that it stays solvable: rounds of `steps`, until one ends unsolved.
/// Returns the tiles that it slid, in their order.
std::vector<int> Mix(FieldState& state, int steps, Random& random);

}  // namespace zen::SlidingPuzzle
