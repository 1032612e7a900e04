#pragma once

#include <utility>

#include "engine/canvas/canvas_component.h"
#include "engine/graphics/polygon.h"

namespace zen {

/// Narrows where its node is hit to a polygon of its rectangle (or of its `TouchArea`), so that a tap in a corner
/// that a hexagon leaves free goes to whatever lies behind, such as the neighbouring cell.
class HitShape : public CanvasComponent {
 public:
  explicit HitShape(Polygon polygon) : polygon_(std::move(polygon)) {}

  const Polygon& Outline() const { return polygon_; }
  void SetOutline(Polygon polygon) { SetLook(polygon_, std::move(polygon)); }

 private:
  Polygon polygon_;
};

}  // namespace zen
