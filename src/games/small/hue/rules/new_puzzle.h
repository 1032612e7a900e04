#pragma once

#include "engine/core/random.h"
#include "games/small/hue/rules/field_state.h"
#include "games/small/hue/rules/square_color_gradient.h"

namespace zen::HuePuzzle {

/// A board of one of the `FieldSize`s that is never solved. Its corners and some more mirror groups of four tiles are
/// pinned; the rest, at least four, are shuffled.
FieldState NewPuzzle(GridSize size, const SquareColorGradient& gradient, Random& random);

}  // namespace zen::HuePuzzle
