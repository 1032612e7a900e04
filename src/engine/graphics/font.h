#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace zen {

/// The weights of the text font, and the icon font, in which a name such as "arrow_back" shapes to one glyph.
enum class Typeface { Medium, SemiBold, Bold, ExtraBold, Icons };

struct Font {
  Typeface face = Typeface::Medium;
  /// The height of the em, in the units of whatever is drawn. Every measure of a font is proportional to it.
  float size = 48;
  bool italic = false;
  /// Digits of equal width, for clocks and scores.
  bool tabularDigits = false;

  bool operator==(const Font&) const = default;
};

/// Distances from the baseline, all positive. An icon fills the em square that stands on the baseline.
struct FontMetrics {
  float ascent = 0, descent = 0, lineHeight = 0, capHeight = 0;
  /// How far the middle of an underline lies below the baseline.
  float underlineOffset = 0, underlineThickness = 0;
};

struct ShapedGlyph {
  std::uint32_t id = 0;
  /// The offset in bytes of the first character that it stands for.
  std::uint32_t cluster = 0;
  /// How far the pen moves after it, kerning included.
  float advance = 0;
  /// From the pen to the glyph's origin.
  Vec2 offset{0};
};

/// A glyph and its origin on the baseline.
struct PlacedGlyph {
  std::uint32_t id = 0;
  Vec2 position{0};
};

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphCoverage {
  glm::ivec2 size{0};
  /// From the glyph's origin to the lower left corner.
  glm::ivec2 corner{0};
  std::vector<std::uint8_t> values;
};

/// The typefaces, each read from the resources when it is first used. Reached as `Slot<Fonts>()`.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  FontMetrics Metrics(const Font& font);
  /// One line of UTF-8, left to right. Bad bytes and missing characters become the typeface's missing glyph, id 0.
  std::vector<ShapedGlyph> Shape(std::string_view text, const Font& font);
  /// With `font.size` in pixels, and the origin `shift` of a pixel to the right.
  GlyphCoverage Rasterize(std::uint32_t glyph, const Font& font, float shift);

 private:
  class Face;

  Face& FaceOf(Typeface face);

  std::array<std::unique_ptr<Face>, 5> faces_;
};

}  // namespace zen
