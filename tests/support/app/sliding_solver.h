#pragma once

#include "games/small/sliding/rules/field_state.h"

namespace zen {

/// A neighbour of the hole. On an unsolved board of 3 × 3 that has a solution, it begins a shortest one.
int NextTileToSlide(const SlidingPuzzle::FieldState& board);

}  // namespace zen
