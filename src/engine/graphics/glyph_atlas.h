#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/shelf_packer.h"

namespace zen {

/// One sheet of coverage values holding the glyphs that were drawn lately, each at the size it was drawn at.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  /// A glyph is kept at up to this many horizontal positions within a pixel.
  static constexpr int kShifts = 4;
  static constexpr float kMaxFontSize = 400;

  /// With a clear margin of one pixel. Blank glyphs, and those that found no room, have no size.
  struct Entry {
    /// From the glyph's origin, in pixels.
    Rect quad;
    /// The upper left corner in the sheet.
    Vec2 place{0};
  };

  /// Starts afresh if the sheet is crowded. What `Find` gives holds until the next call.
  void BeginFrame();
  /// With `font.size` in pixels.
  const Entry& Find(std::uint32_t glyph, const Font& font, int shift);

  /// A rectangle of the sheet, from its top left.
  struct Region {
    PixelSize place{0}, size{0};
  };

  /// Whole rows, from the top.
  std::span<const std::uint8_t> Values() const { return values_; }
  PixelSize Sheet() const { return {kWidth, std::max(1, static_cast<int>(values_.size()) / kWidth)}; }
  /// Changes whenever the values do.
  int Revision() const { return revision_; }
  /// Changes whenever the sheet starts afresh or grows, and `Added` empties.
  int Generation() const { return generation_; }
  /// Where glyphs were added within this generation, in their order: a copy of the sheet needs only these.
  std::span<const Region> Added() const { return added_; }

 private:
  /// Half of the sheet is free when a frame begins, so that one frame's glyphs all but surely fit.
  static constexpr PixelSize kSheet{kWidth, 4096};

  Entry Add(const GlyphCoverage& coverage);

  ShelfPacker packer_{kSheet};
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<std::uint8_t> values_;
  std::vector<Region> added_;
  int revision_ = 0;
  int generation_ = 0;
};

}  // namespace zen
