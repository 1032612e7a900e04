#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace zen {

/// An unchanging picture, cheap to copy; copies are equal. A default one is empty: it tests false and draws nothing.
class Picture {
 public:
  /// No picture is rasterised larger than this; beyond it, it is stretched.
  static constexpr int kMaxDrawnSide = 2048;

  Picture() = default;
  explicit Picture(Bitmap bitmap);

  /// An SVG, PNG or JPEG resource such as "art/tiles/sudoku.svg", read once. Throws if it is missing or damaged.
  static Picture Load(std::string_view resource);
  /// From the bytes of a PNG or JPEG file, which need not be trusted. Throws PictureError.
  static Picture Decode(std::string_view bytes) { return Picture(Bitmap::Decode(bytes)); }
  /// The root element must have a size or a view box. Throws PictureError.
  static Picture FromSvg(std::string document);

  explicit operator bool() const { return source_ != nullptr; }
  auto operator<=>(const Picture&) const = default;

  /// Its own size in pixels; zero when empty.
  Vec2 Size() const;
  /// Whether it gains detail when it is drawn larger than its own size.
  bool IsScalable() const;
  /// Throws PictureError when empty.
  Bitmap Rasterize(PixelSize size) const;

 private:
  struct Source;

  std::shared_ptr<const Source> source_;
};

}  // namespace zen
