#pragma once

#include <vector>

#include "engine/core/random.h"
#include "games/small/hue/rules/field_state.h"

namespace zen::HuePuzzle {

/// A board of one of the `FieldSize`s that is never solved. Its corners and some more mirror groups of four tiles are
/// pinned; the rest, at least four, are shuffled. The gradient has a colour for each place.
FieldState NewPuzzle(GridSize size, const std::vector<Color>& gradient, Random& random);

}  // namespace zen::HuePuzzle
