#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace zen {

enum class TrianglePoint { Up, Down };
/// Which way a hexagon stands: on a corner, with its top one point (the rows of a grid then interlock), or on a side.
enum class HexagonTop { Pointed, Flat };

/// A closed outline given in fractions of a rectangle, from its lower left, so that it takes the size of whatever
/// rectangle it is laid in. The cells of a grid fill their rectangles: a hexagon touches all four sides.
struct Polygon {
  /// Anticlockwise.
  std::vector<Vec2> points;

  static Polygon Triangle(TrianglePoint point);
  static Polygon Hexagon(HexagonTop top);

  /// Whether a point, in the same fractions, lies inside. Of two polygons that share an edge, a point on it lies in
  /// one of them.
  bool Contains(Vec2 fraction) const;
  /// The outline laid in `rect`.
  std::vector<Vec2> In(const Rect& rect) const;
  /// The same, each side moved `inset` inward, parallel to itself (outward where it is negative): a convex cell drawn
  /// smaller keeps an even gap to its neighbours along every side.
  std::vector<Vec2> In(const Rect& rect, float inset) const;

  bool operator==(const Polygon&) const = default;
};

}  // namespace zen
