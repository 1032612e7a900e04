#pragma once

#include <cstdint>
#include <map>

#include "engine/graphics/gl_object.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/picture_atlas.h"

namespace zen {

/// The textures behind one draw list: its two atlases, and the pictures that have one of their own.
class Textures {
 public:
  static constexpr int kGlyphUnit = 0, kPictureUnit = 1;

  /// Brings the atlases up to date, and leaves both bound.
  void BeginFrame(const GlyphAtlas& glyphs, const PictureAtlas& pictures);
  /// A raster with no picture stands for the picture atlas.
  void BindPicture(const Raster& raster);
  /// Frees the pictures that went unused for longest, as far as they exceed a budget.
  void EndFrame();

  /// Since the start: what reached the graphics driver.
  std::int64_t GlyphBytesUploaded() const { return glyphBytes_; }

 private:
  struct OwnTexture {
    GlTexture texture;
    std::int64_t lastFrame = 0;
  };

  void Update(const GlyphAtlas& glyphs);
  void Update(const PictureAtlas& pictures);

  GlTexture glyphSheet_, pictureSheet_;
  int glyphRevision_ = -1, glyphGeneration_ = -1, pictureGeneration_ = -1;
  std::size_t glyphsInSheet_ = 0;
  std::size_t picturesInSheet_ = 0;
  std::map<Raster, OwnTexture> own_;
  std::int64_t frame_ = 0;
  std::int64_t glyphBytes_ = 0;
};

}  // namespace zen
