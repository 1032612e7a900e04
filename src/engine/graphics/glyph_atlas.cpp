/*
 * Caches rasterised glyphs in one sheet of coverage bytes and hands out their places. A lookup
 * that misses rasterises the glyph, takes a place from the packer and copies the values in. The
 * two counters tell a holder of a copy whether to add a few regions or take the whole sheet again.
 */
#include "engine/graphics/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/runtime.h"

namespace zen {
namespace {

// Sizes are rounded to eighths of a pixel: 17.3 becomes 138 steps and is drawn at 17.25.
constexpr float kSizeSteps = 8;

std::uint64_t Key(std::uint32_t glyph, const Font& font, std::uint64_t sizeSteps, int shift) {
  // At most (4 * 2 + 1) * 4 + 3 = 39, which stays within the low eight bits.
  const int variant = (static_cast<int>(font.face) * 2 + (font.italic ? 1 : 0)) * GlyphAtlas::kShifts + shift;
  return std::uint64_t{glyph} << 32 | sizeSteps << 8 | static_cast<std::uint64_t>(variant);
}

}  // namespace

void GlyphAtlas::BeginFrame() {
  if (packer_.UsedHeight() <= kSheet.y / 2) return;
  packer_ = ShelfPacker(kSheet);
  entries_.clear();
  values_.clear();
  added_.clear();
  ++revision_;
  ++generation_;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(std::uint32_t glyph, const Font& font, int shift) {
  const float sizeSteps = std::round(font.size * kSizeSteps);
  const std::uint64_t key = Key(glyph, font, static_cast<std::uint64_t>(sizeSteps), shift);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  Font stepped = font;
  stepped.size = sizeSteps / kSizeSteps;
  // A glyph without room is stored too, as an empty entry, and is not tried again until the sheet
  // starts afresh.
  return entries_[key] = Add(Slot<Fonts>().Rasterize(glyph, stepped, static_cast<float>(shift) / kShifts));
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphCoverage& coverage) {
  if (coverage.values.empty()) return {};
  const PixelSize size = coverage.size + 2;
  const std::optional<PixelSize> place = packer_.Take(size);
  if (!place) return {};

  // The width is fixed, so growing leaves the old rows where they are; 300 used rows give 512.
  const std::size_t rows = std::bit_ceil(static_cast<std::size_t>(packer_.UsedHeight()));
  if (rows * kWidth > values_.size()) {
    values_.resize(rows * kWidth);
    added_.clear();
    ++generation_;
  }
  added_.push_back({*place, size});
  for (int row = 0; row < coverage.size.y; ++row) {
    // Skips the margin, which keeps the zeros that `resize` filled in.
    std::copy_n(coverage.values.begin() + row * coverage.size.x, coverage.size.x,
                values_.begin() + (place->y + 1 + row) * kWidth + place->x + 1);
  }
  ++revision_;
  return {Rect::At(coverage.corner - 1, size), *place};
}

}  // namespace zen
