#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/shelf_packer.h"

namespace zen {

/// A picture at one size in pixels.
struct Raster {
  Picture picture;
  int width = 0, height = 0;
  bool repeats = false;

  PixelSize Size() const { return {width, height}; }
  auto operator<=>(const Raster&) const = default;
};

/// Plans one sheet that the smaller pictures share. It holds no pixels: the renderer rasterises what is planned.
class PictureAtlas {
 public:
  struct Entry {
    Raster raster;
    /// The upper left corner of a margin, one pixel wide, that repeats the picture's edge.
    PixelSize place;
  };

  /// Starts afresh if the last frame found no room while the sheet held pictures that it did not use.
  void BeginFrame(PixelSize window);
  /// The raster's lower left and upper right in fractions of the sheet; nothing if it needs a texture of its own.
  std::optional<Rect> Place(const Raster& raster);
  bool Holds(const Raster& raster) const { return indexes_.contains(raster); }

  PixelSize Sheet() const { return packer_.Sheet(); }
  /// Only grows within one generation.
  std::span<const Entry> Entries() const { return entries_; }
  int Generation() const { return generation_; }

 private:
  ShelfPacker packer_;
  std::vector<Entry> entries_;
  std::map<Raster, std::size_t> indexes_;
  std::set<std::size_t> used_;
  bool overflowed_ = false;
  int generation_ = 0;
};

}  // namespace zen
