#pragma once

#include <glm/glm.hpp>

namespace zen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

/// An axis-aligned rectangle. As everywhere in the engine, y grows upward.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return At(center - size / 2.0f, size); }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at a fraction of the width and the height.
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: scale and rotation, then translation.
struct Affine {
  glm::mat2 linear{1};
  Vec2 translation{0};

  Vec2 operator*(Vec2 point) const { return linear * point + translation; }
  Affine operator*(const Affine& inner) const { return {linear * inner.linear, *this * inner.translation}; }
  /// A map that flattens the plane has no inverse; it gives the one that sends every point to the origin.
  Affine Inverse() const;
  /// The smallest axis-aligned rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace zen
