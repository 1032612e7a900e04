#pragma once

#include "engine/core/random.h"
#include "grid.h"

namespace zen::levels {

/// A full grid, drawn at random.
Grid RandomSolution(Random& random);
bool HasOneSolution(const Grid& puzzle);

}  // namespace zen::levels
