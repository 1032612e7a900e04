/*
 * Holds a colour as four floats, with tinting by channel and linear blending.
 */
#pragma once

#include <cstdint>

namespace zen {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

// `t` is not clamped: 0 gives `from`, 1 gives `to`, and values outside go beyond them. Alpha is
// mixed like the rest.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace zen
