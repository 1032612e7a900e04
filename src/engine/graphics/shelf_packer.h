#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace zen {

/// Hands out rectangles of a sheet, side by side on shelves of similar height.
class ShelfPacker {
 public:
  explicit ShelfPacker(PixelSize sheet = {0, 0}) : sheet_(sheet) {}

  /// The upper left corner of a free place, or nothing when the sheet is full.
  std::optional<PixelSize> Take(PixelSize size);
  int UsedHeight() const { return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height; }
  PixelSize Sheet() const { return sheet_; }

 private:
  struct Shelf {
    int top = 0, height = 0, usedWidth = 0;
  };

  PixelSize sheet_;
  std::vector<Shelf> shelves_;
};

}  // namespace zen
