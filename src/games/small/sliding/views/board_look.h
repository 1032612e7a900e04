#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/picture.h"

namespace zen::SlidingPuzzle {

/// With neither a picture nor colours, the tiles are plain numbers.
struct BoardLook {
  /// Each tile shows the piece of its solved cell, and no number.
  Picture picture;
  /// Each tile has the colour of its solved row.
  std::vector<Color> rowColors;
  Vec2 tilePadding{0};
};

}  // namespace zen::SlidingPuzzle
