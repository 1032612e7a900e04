#pragma once

#include <utility>

#include "engine/canvas/mesh_graphic.h"
#include "engine/graphics/polygon.h"

namespace zen {

/// Fills a convex polygon of its node's rectangle, with smooth edges: a hexagon or a triangle cell. Give the node a
/// `HitShape` of the same polygon to have it hit where it is seen.
class PolygonGraphic : public MeshGraphic {
 public:
  explicit PolygonGraphic(Polygon polygon, Color color = kWhite) : MeshGraphic(color), polygon_(std::move(polygon)) {}

  const Polygon& Outline() const { return polygon_; }
  void SetOutline(Polygon polygon);
  /// How far each side lies inside the rectangle's outline, in the node's units; outside where it is negative.
  float Inset() const { return inset_; }
  void SetInset(float inset);

 private:
  void Populate(Mesh& mesh) const override;

  Polygon polygon_;
  float inset_ = 0;
};

}  // namespace zen
