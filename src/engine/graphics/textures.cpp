/*
 * Carries bitmaps into OpenGL textures and decides how long they stay there. A frame begins by
 * bringing both atlas sheets up to date, which uploads only new entries unless an atlas has
 * changed generation. Binding a picture with a texture of its own then stamps it with the frame's
 * number, and the end of the frame counts whatever lacks that stamp as idle and drops the oldest
 * while a limit is passed.
 */
#include "engine/graphics/textures.h"

#include <algorithm>
#include <span>

namespace zen {
namespace {

// Idle pictures may keep 2,000,000 pixels, about 8 MB at four bytes each, and 32 textures; passing
// either limit starts eviction.
constexpr int kIdlePixelBudget = 2'000'000;
constexpr std::size_t kIdleTextureBudget = 32;

void Bind(int unit, const GlTexture& texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture.Name());
}

/// Gives the bound texture its storage.
void Define(GLenum format, PixelSize size, const void* values, GLint wrap = GL_CLAMP_TO_EDGE) {
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
               values);
  // The default filter wants mipmaps, and a texture with only level 0 would count as incomplete
  // without this line.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Bitmap Premultiplied(Bitmap bitmap) {
  for (Pixel& pixel : std::span(bitmap.Data(), static_cast<std::size_t>(bitmap.Size().x * bitmap.Size().y))) {
    // Adding 127 rounds to nearest: 100 at alpha 127 gives 12827 / 255 = 50, where plain division
    // would give 49.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    if (pixel.a != 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
  return bitmap;
}

Bitmap PixelsOf(const Raster& raster) { return Premultiplied(raster.picture.Rasterize(raster.Size())); }

}  // namespace

void Textures::BeginFrame(const GlyphAtlas& glyphs, const PictureAtlas& pictures) {
  ++frame_;
  Update(glyphs);
  Update(pictures);
}

void Textures::Update(const GlyphAtlas& glyphs) {
  Bind(kGlyphUnit, glyphSheet_);
  if (std::exchange(glyphRevision_, glyphs.Revision()) == glyphs.Revision()) return;
  if (std::exchange(glyphGeneration_, glyphs.Generation()) != glyphs.Generation()) {
    Define(GL_RED, glyphs.Sheet(), glyphs.Values().empty() ? nullptr : glyphs.Values().data());
    glyphBytes_ += static_cast<std::int64_t>(glyphs.Values().size());
    glyphsInSheet_ = glyphs.Added().size();
    return;
  }
  // Rows of single bytes need not end on a multiple of four, and a glyph's rows lie a whole sheet
  // width apart in memory.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, GlyphAtlas::kWidth);
  for (const auto& [place, size] : glyphs.Added().subspan(glyphsInSheet_)) {
    const std::uint8_t* corner =
        glyphs.Values().data() + static_cast<std::size_t>(place.y) * GlyphAtlas::kWidth + place.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, corner);
    glyphBytes_ += static_cast<std::int64_t>(size.x) * size.y;
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glyphsInSheet_ = glyphs.Added().size();
}

void Textures::Update(const PictureAtlas& pictures) {
  Bind(kPictureUnit, pictureSheet_);
  if (std::exchange(pictureGeneration_, pictures.Generation()) != pictures.Generation()) {
    Define(GL_RGBA, pictures.Sheet(), nullptr);
    picturesInSheet_ = 0;
  }
  for (const auto& [raster, place] : pictures.Entries().subspan(picturesInSheet_)) {
    ++picturesInSheet_;
    // Cropping from -1 with two added leaves a margin of one pixel all round: 10 by 10 uploads as
    // 12 by 12, and the place is the margin's corner.
    const Bitmap framed = PixelsOf(raster).Cropped({-1, -1}, raster.Size() + 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, framed.Size().x, framed.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.Data());
  }
}

void Textures::BindPicture(const Raster& raster) {
  if (!raster.picture) return Bind(kPictureUnit, pictureSheet_);
  const auto [found, isNew] = own_.try_emplace(raster);
  found->second.lastFrame = frame_;
  Bind(kPictureUnit, found->second.texture);
  if (isNew) Define(GL_RGBA, raster.Size(), PixelsOf(raster).Data(), raster.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Textures::EndFrame() {
  while (true) {
    std::int64_t idlePixels = 0;
    std::size_t idleTextures = 0;
    for (const auto& [raster, own] : own_) {
      if (own.lastFrame == frame_) continue;
      idlePixels += raster.width * raster.height;
      ++idleTextures;
    }
    if (idlePixels <= kIdlePixelBudget && idleTextures <= kIdleTextureBudget) return;
    // The oldest entry is an idle one, since passing a limit takes at least one stamped before
    // this frame.
    own_.erase(std::ranges::min_element(own_, {}, [](const auto& entry) { return entry.second.lastFrame; }));
  }
}

}  // namespace zen
