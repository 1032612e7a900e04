/*
 * Builds a convex polygon's mesh as a triangle fan, and discards the old mesh only when the
 * outline or the inset really changes.
 */
#include "engine/canvas/polygon_graphic.h"

namespace zen {

void PolygonGraphic::SetOutline(Polygon polygon) {
  if (polygon == polygon_) return;
  polygon_ = std::move(polygon);
  InvalidateMesh();
}

void PolygonGraphic::SetInset(float inset) {
  if (inset == inset_) return;
  inset_ = inset;
  InvalidateMesh();
}

void PolygonGraphic::Populate(Mesh& mesh) const {
  const Rect rect = GetNode().LocalRect();
  for (const Vec2 point : polygon_.In(rect, inset_))
    mesh.vertices.push_back({point, GetColor(), (point - rect.min) / rect.Size()});
  // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three give none.
  for (std::uint32_t corner = 2; corner < mesh.vertices.size(); ++corner)
    mesh.indices.insert(mesh.indices.end(), {0, corner - 1, corner});
  mesh.edges = MeshEdges::Smooth;
}

}  // namespace zen
