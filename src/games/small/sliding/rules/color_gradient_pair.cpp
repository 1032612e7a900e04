/*
 * Computes the row colours of a board by blending from one colour to another, either directly in
 * RGB or by way of hue, saturation and value. For the latter, both ends go through ToHsv, are
 * blended part by part, and come back through ToRgb.
 */
#include "games/small/sliding/rules/color_gradient_pair.h"

#include <algorithm>
#include <cmath>

namespace zen::SlidingPuzzle {
namespace {

/// Each from 0 to 1. A grey has the hue 0.
struct Hsv {
  float hue, saturation, value;
};

Hsv ToHsv(const Color& color) {
  const auto [low, high] = std::ranges::minmax({color.r, color.g, color.b});
  const float chroma = high - low;
  // Greys leave here, black included, so neither division below has a zero divisor.
  if (chroma == 0) return {0, 0, high};
  const auto sixths = [&] {
    // Adding 6 keeps the hue from going negative: for (1, 0, 0.5) the quotient is -0.5, which
    // becomes 5.5 sixths, a hue of about 0.92.
    if (high == color.r) return std::fmod((color.g - color.b) / chroma + 6, 6.0f);
    if (high == color.g) return (color.b - color.r) / chroma + 2;
    return (color.r - color.g) / chroma + 4;
  };
  return {sixths() / 6, chroma / high, high};
}

Color ToRgb(const Hsv& color) {
  // The offset shifts the same curve for each channel. For hue 0 at full saturation and value,
  // offset 5 gives 1, while offsets 3 and 1 give 0, which is red.
  const auto channel = [&](float offset) {
    const float sixths = std::fmod(offset + color.hue * 6, 6.0f);
    return color.value * (1 - color.saturation * std::clamp(std::min(sixths, 4 - sixths), 0.0f, 1.0f));
  };
  return {channel(5), channel(3), channel(1)};
}

Color LerpHsv(const Hsv& from, const Hsv& to, float t) {
  return ToRgb({std::lerp(from.hue, to.hue, t), std::lerp(from.saturation, to.saturation, t),
                std::lerp(from.value, to.value, t)});
}

}  // namespace

std::vector<Color> CalculateColorGradients(const ColorGradientPair& pair, GradientMode mode, int rows) {
  std::vector<Color> colors;
  for (int row = 0; row < rows; ++row) {
    // With 3 rows t is 0, 0.5 and 1. A single row would divide zero by zero.
    const float t = static_cast<float>(row) / static_cast<float>(rows - 1);
    colors.push_back(mode == GradientMode::RGB ? Lerp(pair.From, pair.To, t)
                                               : LerpHsv(ToHsv(pair.From), ToHsv(pair.To), t));
  }
  return colors;
}

}  // namespace zen::SlidingPuzzle
