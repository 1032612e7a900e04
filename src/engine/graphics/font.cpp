/*
 * Loads the font files on first use, shapes text into positioned glyphs with HarfBuzz and renders
 * single glyphs to coverage with FreeType. Fonts picks the face and passes the call on. A face
 * stays in its file's units, so one face serves all sizes, and results are scaled to the font's
 * size on the way out.
 */
#include "engine/graphics/font.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen {
namespace {

/// In the order of Typeface.
constexpr std::array kFileNames{"Manrope-Medium", "Manrope-SemiBold", "Manrope-Bold", "Manrope-ExtraBold",
                                "MaterialIcons-Regular"};
constexpr float kItalicSlant = 0.2f;
// FreeType's outline coordinates count 64 units to a pixel.
constexpr int kSubpixels = 64;

// Makes a C library's release function part of the pointer's type, so that a handle needs no
// stored deleter and frees itself on any way out.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool enabled) {
  return {tag, enabled ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// FreeType's 16.16 fixed point, in which 1.5 is 98304.
FT_Fixed ToFixed(float value) { return std::lround(value * 0x10000); }

}  // namespace

/// One font file, opened by HarfBuzz to shape and by FreeType to draw. Both work in the file's own units.
class Fonts::Face {
 public:
  explicit Face(const std::string& resource) : file_(Slot<Resources>().Require(resource)) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool opened =
        FT_Init_FreeType(&library) == 0 && FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file_.data()),
                                                              static_cast<FT_Long>(file_.size()), 0, &outlines) == 0;
    // The handles take over before the check, so that whatever did open is released when the
    // constructor throws.
    library_.reset(library);
    outlines_.reset(outlines);
    if (!opened) throw std::runtime_error(fmt::format("The font {} is damaged", resource));

    // Neither library copies the data; both go on reading it from the string. The blob and the
    // face may go at the end of the constructor, since the font holds its own references.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file_.data(), static_cast<unsigned>(file_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper_.reset(hb_font_create(face.get()));
  }

  FontMetrics Metrics(const Font& font) const {
    const auto measure = [&](hb_ot_metrics_tag_t tag) {
      hb_position_t position = 0;
      hb_ot_metrics_get_position_with_fallback(shaper_.get(), tag, &position);
      // Descenders lie below the baseline and are negative in the file. At 1000 units per em and
      // size 20, -200 becomes 4.
      return std::abs(Scaled(position, font));
    };
    const float ascent = measure(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
    const float descent = measure(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
    return {.ascent = ascent,
            .descent = descent,
            .lineHeight = ascent + descent,
            .capHeight = measure(HB_OT_METRICS_TAG_CAP_HEIGHT),
            .underlineOffset = font.size * 0.14f,
            .underlineThickness = font.size * 0.065f};
  }

  std::vector<ShapedGlyph> Shape(std::string_view text, const Font& font) {
    hb_buffer_t* buffer = buffer_.get();
    // One buffer is reused for all texts, so the last one's contents must go first.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would follow the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is still unset, such as the script, and leaves the direction and language
    // chosen above.
    hb_buffer_guess_segment_properties(buffer);
    // The text font's ligatures would turn "->" or "<3" into symbols; the icon font consists of them.
    const bool isIcon = font.face == Typeface::Icons;
    const std::array features{Feature(HB_TAG('t', 'n', 'u', 'm'), font.tabularDigits),
                              Feature(HB_TAG('l', 'i', 'g', 'a'), isIcon)};
    hb_shape(shaper_.get(), buffer, features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, the codepoint field holds the glyph's index in the font, and the cluster is
      // a byte offset into the UTF-8 text.
      glyphs[i] = {infos[i].codepoint, infos[i].cluster, Scaled(places[i].x_advance, font),
                   Vec2{Scaled(places[i].x_offset, font), Scaled(places[i].y_offset, font)}};
    }
    return glyphs;
  }

  GlyphCoverage Rasterize(std::uint32_t glyph, const Font& font, float shift) {
    // Loads the outline afresh in font units. The changes below are made in place and are
    // overwritten by the next load.
    if (FT_Load_Glyph(outlines_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
    FT_Outline& outline = outlines_->glyph->outline;
    // Subpixels per font unit: 1.28 for size 20 at 1000 units per em.
    const float scale = Scaled(kSubpixels, font);
    // The second entry adds to x in proportion to y, which slants the glyph about its baseline.
    const FT_Matrix matrix{ToFixed(scale), ToFixed(font.italic ? scale * kItalicSlant : 0), 0, ToFixed(scale)};
    FT_Outline_Transform(&outline, &matrix);
    FT_Outline_Translate(&outline, std::lround(shift * kSubpixels), 0);
    return Fill(outline);
  }

 private:
  float Scaled(int units, const Font& font) const {
    return static_cast<float>(units) * font.size / outlines_->units_per_EM;
  }

  GlyphCoverage Fill(FT_Outline& outline) const {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Widens the box to whole pixels: from 70 to 200 subpixels it runs from pixel 1 to pixel 4,
    // three wide.
    const glm::ivec2 low = glm::floor(Vec2(box.xMin, box.yMin) / float{kSubpixels});
    const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / float{kSubpixels})) - low;
    // Glyphs without an outline, such as a space, yield empty coverage.
    if (outline.n_points == 0 || size.x <= 0 || size.y <= 0) return {};

    GlyphCoverage coverage{size, low, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
    // A positive pitch makes FreeType write the top row first.
    const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.values.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Brings the lower left pixel to the origin. A whole number of pixels leaves the subpixel
    // shift intact.
    FT_Outline_Translate(&outline, -low.x * kSubpixels, -low.y * kSubpixels);
    FT_Outline_Get_Bitmap(library_.get(), &outline, &target);
    return coverage;
  }

  // Members are destroyed in reverse order, so the face goes before its library and the data
  // outlives everything that reads it. Keep this order.
  std::string file_;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  Handle<FT_FaceRec, FT_Done_Face> outlines_;
  Handle<hb_font_t, hb_font_destroy> shaper_;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

FontMetrics Fonts::Metrics(const Font& font) {
  // An icon fills its whole em above the baseline, so no file needs opening.
  if (font.face == Typeface::Icons) return {.ascent = font.size, .lineHeight = font.size, .capHeight = font.size};
  return FaceOf(font.face).Metrics(font);
}

std::vector<ShapedGlyph> Fonts::Shape(std::string_view text, const Font& font) {
  return FaceOf(font.face).Shape(text, font);
}

GlyphCoverage Fonts::Rasterize(std::uint32_t glyph, const Font& font, float shift) {
  return FaceOf(font.face).Rasterize(glyph, font, shift);
}

Fonts::Face& Fonts::FaceOf(Typeface face) {
  const auto index = static_cast<std::size_t>(face);
  // The checked access rejects a typeface out of range. If loading throws, the slot stays empty
  // and the next call tries again.
  if (!faces_.at(index)) faces_[index] = std::make_unique<Face>(fmt::format("fonts/{}.ttf", kFileNames[index]));
  return *faces_[index];
}

}  // namespace zen
