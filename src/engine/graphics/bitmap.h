#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace zen {

using PixelSize = glm::ivec2;

struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A colour as it is stored: a byte to a channel.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, row by row from the top, as picture files have them.
class Bitmap {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr int kMaxPixels = 4096 * 4096;

  /// Throws PictureError for a size that is empty or beyond the limits.
  explicit Bitmap(PixelSize size, Pixel fill = {});
  /// From the bytes of a PNG or JPEG file, which need not be trusted. Throws PictureError.
  static Bitmap Decode(std::string_view bytes);
  /// An SVG document drawn `width` pixels wide, or at its own size for 0. Throws PictureError.
  static Bitmap FromSvg(std::string_view document, int width = 0);

  PixelSize Size() const { return size_; }
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }

  /// Each pixel of the result is the mean of the area that it covers.
  Bitmap Resized(PixelSize size) const;
  /// The part with this upper left corner. Where it reaches beyond the bitmap, the nearest edge is repeated.
  Bitmap Cropped(PixelSize corner, PixelSize size) const;
  /// The bytes of a PNG file.
  std::string EncodePng() const;

 private:
  static void CheckSize(std::int64_t width, std::int64_t height);
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_.x + x); }

  PixelSize size_;
  std::vector<Pixel> pixels_;
};

}  // namespace zen
