#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace zen::SlidingPuzzle {

/// In `HSV` the hue goes straight from one value to the other, never across red.
enum class GradientMode { RGB, HSV };

/// The colours of the first and the last row of a solved board.
struct ColorGradientPair {
  std::string name;
  Color From, To;
};

/// One colour for each of two or more rows.
std::vector<Color> CalculateColorGradients(const ColorGradientPair& pair, GradientMode mode, int rows);

}  // namespace zen::SlidingPuzzle
