/*
 * Builds the lines between a square board's cells as one mesh; each setter stores its value and
 * marks the mesh stale, and Populate draws from the stored values.
 */
#include "games/levelpack/block_escape/views/grid_image.h"

#include "engine/scene/node.h"

namespace zen::block_escape {

void GridImage::SetGridSize(int size) {
  gridSize_ = size;
  InvalidateMesh();
}

void GridImage::SetThickness(float thickness) {
  thickness_ = thickness;
  InvalidateMesh();
}

void GridImage::SetPadding(float padding) {
  padding_ = padding;
  InvalidateMesh();
}

void GridImage::Populate(Mesh& mesh) const {
  if (gridSize_ < 2) return;
  const Rect rect = GetNode().LocalRect();
  const Vec2 size = rect.Size();
  const float n = static_cast<float>(gridSize_);
  const float half = thickness_ / 2;
  for (int i = 1; i < gridSize_; ++i) {
    const float x = (size.x - padding_) * static_cast<float>(i) / n + padding_ / 2;
    const float y = (size.y - padding_) * static_cast<float>(i) / n + padding_ / 2;
    AddQuad(mesh, rect.min + Vec2{x - half, 0}, rect.min + Vec2{x + half, size.y});
    AddQuad(mesh, rect.min + Vec2{0, y - half}, rect.min + Vec2{size.x, y + half});
  }
}

void GridImage::AddQuad(Mesh& mesh, Vec2 min, Vec2 max) const {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec2 corner : {min, Vec2{max.x, min.y}, Vec2{min.x, max.y}, max}) {
    mesh.vertices.push_back({.position = corner, .color = GetColor(), .uv = {0, 0}});
  }
  // Indices start at base because quads share one mesh; both triangles wind the same way.
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

}  // namespace zen::block_escape
