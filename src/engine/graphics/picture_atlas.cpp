/*
 * Assigns pictures to places in a shared sheet and counts a generation each time the plan is
 * thrown away.
 */
#include "engine/graphics/picture_atlas.h"

#include <algorithm>

namespace zen {

void PictureAtlas::BeginFrame(PixelSize window) {
  const PixelSize sheet{std::max(window.x, window.y) > 1280 ? 2048 : 1024};
  // If every entry was in use, starting afresh would gain no room, so the sheet is kept.
  if (sheet != Sheet() || (overflowed_ && used_.size() < entries_.size())) {
    packer_ = ShelfPacker(sheet);
    entries_.clear();
    indexes_.clear();
    ++generation_;
  }
  used_.clear();
  overflowed_ = false;
}

std::optional<Rect> PictureAtlas::Place(const Raster& raster) {
  // A sheet of 1024 takes up to 174762 pixels: 400 by 400 fits, 420 by 420 does not.
  if (raster.repeats || raster.width * raster.height > Sheet().x * Sheet().y / 6) return std::nullopt;
  auto found = indexes_.find(raster);
  if (found == indexes_.end()) {
    const std::optional<PixelSize> place = packer_.Take(raster.Size() + 2);
    if (!place) {
      overflowed_ = true;
      return std::nullopt;
    }
    found = indexes_.emplace(raster, entries_.size()).first;
    entries_.push_back({raster, *place});
  }
  used_.insert(found->second);
  // Sheet rows run downward, hence the negative height below.
  const Vec2 lowerLeft = entries_[found->second].place + PixelSize{1, 1 + raster.height};
  return Rect::At(lowerLeft / Vec2(Sheet()), Vec2(raster.width, -raster.height) / Vec2(Sheet()));
}

}  // namespace zen
