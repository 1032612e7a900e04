/*
 * Places each piece on the first shelf with enough room and a close enough height, or opens a new
 * shelf below the last.
 */
#include "engine/graphics/shelf_packer.h"

#include <algorithm>

namespace zen {

std::optional<PixelSize> ShelfPacker::Take(PixelSize size) {
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    // A piece 10 high accepts shelves from 10 to 19 high.
    return candidate.usedWidth + size.x <= sheet_.x && size.y <= candidate.height &&
           candidate.height <= size.y * 3 / 2 + 4;
  });
  if (shelf == shelves_.end()) {
    const int height = (size.y + 3) / 4 * 4;
    if (size.x > sheet_.x || UsedHeight() + height > sheet_.y) return std::nullopt;
    shelf = shelves_.insert(shelf, {UsedHeight(), height});
  }
  shelf->usedWidth += size.x;
  return PixelSize{shelf->usedWidth - size.x, shelf->top};
}

}  // namespace zen
