#pragma once

#include <vector>

#include "games/small/hue/rules/square_color_gradient.h"

namespace zen::HuePuzzle {

/// In each of them, any two tiles of the largest board can be told apart.
std::vector<SquareColorGradient> ColorPresets();

}  // namespace zen::HuePuzzle
