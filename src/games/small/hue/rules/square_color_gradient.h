#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace zen::HuePuzzle {

/// The colours of a solved board's four corners.
struct SquareColorGradient {
  std::string name;
  Color UpLeft = kTransparent, UpRight = kTransparent, LowerLeft = kTransparent, LowerRight = kTransparent;

  /// The colours of a board of at least 2 × 2, row by row from the top left.
  std::vector<Color> CalculateGradient(int columns, int rows) const;
};

}  // namespace zen::HuePuzzle
