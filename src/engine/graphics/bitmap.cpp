/*
 * Checks, resizes and crops bitmaps. `Resized` gives each target pixel a footprint of source
 * columns and rows, and `Mean` averages what lies under it, weighted by overlap and opacity.
 * Bitmaps of a new size come from the sizing constructor, which applies the limits before it
 * allocates pixels.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace zen {
namespace {

std::uint8_t ToByte(float channel) {
  // Written so that "not a number" gives 0.
  return channel > 0 ? static_cast<std::uint8_t>(channel < 1 ? channel * 255 + 0.5f : 255) : 0;
}

/// The stretch of source pixels that one resized pixel covers along an axis.
struct Footprint {
  // Shrinking 5 pixels to 2, index 0 covers 0 to 2.5: `first` is 0, `last` is 2, and pixel 2
  // weighs 0.5. The `- 1` leaves out a pixel that the stretch merely touches.
  Footprint(int index, int sourceSize, int size)
      : from(static_cast<float>(index * sourceSize) / static_cast<float>(size)),
        to(static_cast<float>((index + 1) * sourceSize) / static_cast<float>(size)),
        first(index * sourceSize / size),
        last(((index + 1) * sourceSize - 1) / size) {}

  float Weight(int index) const {
    return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
  }

  float from, to;
  int first, last;
};

Pixel Mean(const Bitmap& source, const Footprint& columns, const Footprint& rows) {
  float r = 0, g = 0, b = 0, opacity = 0;
  for (int y = rows.first; y <= rows.last; ++y) {
    const float rowWeight = rows.Weight(y);
    for (int x = columns.first; x <= columns.last; ++x) {
      const Pixel pixel = source.At(x, y);
      // Opacity counts in the weight, so that the hidden colour of transparent pixels does not
      // bleed into edges.
      const float weight = rowWeight * columns.Weight(x) * pixel.a;
      r += weight * pixel.r;
      g += weight * pixel.g;
      b += weight * pixel.b;
      opacity += weight;
    }
  }
  // A wholly transparent area has no colour to average, and would divide by zero.
  if (opacity <= 0) return {};
  const float area = (columns.to - columns.from) * (rows.to - rows.from);
  const float full = opacity * 255;
  // Colour is divided by the summed opacity, but alpha by the area: half opaque red and half
  // transparent gives full red with alpha 0.5.
  return Pixel::From({r / full, g / full, b / full, opacity / area / 255});
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void Bitmap::CheckSize(std::int64_t width, std::int64_t height) {
  // The sides are limited before they are multiplied, so the product cannot overflow.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    throw PictureError(fmt::format("A picture cannot be {} by {} pixels", width, height));
  }
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : size_(size) {
  CheckSize(size.x, size.y);
  // The index just past the last row is the number of pixels.
  pixels_.assign(Index(0, size.y), fill);
}

Bitmap Bitmap::Resized(PixelSize size) const {
  if (size == size_) return *this;
  Bitmap resized(size);
  for (int y = 0; y < size.y; ++y) {
    const Footprint rows(y, size_.y, size.y);
    for (int x = 0; x < size.x; ++x) resized.At(x, y) = Mean(*this, Footprint(x, size_.x, size.x), rows);
  }
  return resized;
}

Bitmap Bitmap::Cropped(PixelSize corner, PixelSize size) const {
  Bitmap cropped(size);
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(corner.y + y, 0, size_.y - 1);
    for (int x = 0; x < size.x; ++x) cropped.At(x, y) = At(std::clamp(corner.x + x, 0, size_.x - 1), row);
  }
  return cropped;
}

}  // namespace zen
