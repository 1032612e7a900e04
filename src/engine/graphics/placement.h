#pragma once

#include "engine/graphics/vertex.h"

namespace zen {

/// A rectangle as it lies in the window, in pixels.
struct Placement {
  Placement(const Affine& transform, const Rect& rect);

  bool IsUpright() const;
  /// Moves an upright rectangle's edges to whole pixels. Rectangles that adjoin still do, and thin ones and round
  /// ones keep one size wherever they lie.
  void Snap(const Corners& corners);
  Rect Bounds(float margin) const;
  /// Radii in the rectangle's own units, as pixels.
  Corners Fit(const Corners& corners) const;
  /// Puts a vertex at a distance from the centre.
  void Locate(Vertex& vertex, Vec2 local) const;

  Vec2 center, halfSize;
  /// Of unit length.
  Vec2 axisX, axisY;
  /// Pixels to a unit.
  float scale;
};

}  // namespace zen
