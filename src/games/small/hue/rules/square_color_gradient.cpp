/*
 * Spreads four corner colours over a board by blending down both edges, then across each row
 * between them.
 */
#include "games/small/hue/rules/square_color_gradient.h"

namespace zen::HuePuzzle {
namespace {

// Runs from 0 at the first position to 1 at the last: row 3 of 7 gives 0.5.
float Along(int position, int count) { return static_cast<float>(position) / static_cast<float>(count - 1); }

}  // namespace

std::vector<Color> SquareColorGradient::CalculateGradient(int columns, int rows) const {
  std::vector<Color> colors;
  for (int row = 0; row < rows; ++row) {
    const Color left = Lerp(UpLeft, LowerLeft, Along(row, rows));
    const Color right = Lerp(UpRight, LowerRight, Along(row, rows));
    for (int column = 0; column < columns; ++column) colors.push_back(Lerp(left, right, Along(column, columns)));
  }
  return colors;
}

}  // namespace zen::HuePuzzle
