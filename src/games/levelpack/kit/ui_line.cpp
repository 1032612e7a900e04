/*
 * Builds the mesh of a thick line from its points. The setters store their value and invalidate
 * the mesh; `Populate` then lays a start cap, a quad for each segment with a joint where the
 * direction turns, and an end cap. Caps and joints come from the same fan builder, so a roundness
 * below 1 leaves only the quads.
 */
#include "games/levelpack/kit/ui_line.h"

#include <cmath>

#include "games/levelpack/kit/utilities.h"

namespace zen::levelpack {
namespace {

constexpr float kDegrees = 57.29578f;

Vec2 Normalized(Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > 0.00001f ? v / length : Vec2{0, 0};
}

}  // namespace

void UILine::SetPoints(const std::vector<Vec2>& newPoints) {
  linePoints_.clear();
  for (std::size_t i = 0; i < newPoints.size(); ++i) {
    // Compares with the input's neighbour, so A, A, B, A becomes A, B, A: a later return to a
    // point is kept.
    if (i == 0 || newPoints[i] != newPoints[i - 1]) linePoints_.push_back(newPoints[i]);
  }
  InvalidateMesh();
}

void UILine::SetThickness(float thickness) {
  thickness_ = thickness;
  InvalidateMesh();
}

void UILine::SetLineRoundness(int roundness) {
  lineRoundness_ = roundness;
  InvalidateMesh();
}

void UILine::Populate(Mesh& mesh) const {
  mesh.edges = MeshEdges::SmoothOutside;
  const std::vector<Vec2>& p = linePoints_;
  const std::size_t n = p.size();
  if (n < 2) return;
  PopulateCircle(mesh, p[0], p[0] - p[1], 180);
  Vec2 prevDir{0, 0}, prevPlus{0, 0}, prevMinus{0, 0};
  for (std::size_t i = 1; i < n; ++i) {
    const Vec2 a = p[i - 1], b = p[i];
    // Points changed through `LinePoints` skip the filter in `SetPoints`, so repeats can still
    // arrive here.
    if (a == b) continue;
    const Vec2 dir = Normalized(b - a);
    // Points to the right of the direction: for (1, 0) it is (0, -thickness).
    const Vec2 off = Normalized(Utilities::Rotate(dir, -90)) * thickness_;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {a - off, b - off, b + off, a + off}) AddVertex(mesh, corner);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    if (i >= 2) {
      // The signed turn from cross and dot product: from (1, 0) to (0, 1) it is 90. A left turn
      // opens the gap on the `+ off` side, a right turn on the other. After a skipped first
      // segment `prevDir` is still zero, which gives 0 and no joint.
      const float angle =
          std::atan2(prevDir.x * dir.y - prevDir.y * dir.x, prevDir.x * dir.x + prevDir.y * dir.y) * kDegrees;
      if (angle > 0) FillGap(mesh, a + off, prevPlus, a, angle);
      if (angle < 0) FillGap(mesh, prevMinus, a - off, a, angle);
    }
    prevDir = dir;
    prevPlus = b + off;
    prevMinus = b - off;
  }
  PopulateCircle(mesh, p[n - 1], p[n - 1] - p[n - 2], 180);
}

void UILine::PopulateCircle(Mesh& mesh, Vec2 center, Vec2 direction, float angle) const {
  const int k = lineRoundness_;
  if (k < 1) return;
  const Vec2 start = Normalized(Utilities::Rotate(direction, angle / 2));
  // The fan runs from half the angle on one side to half on the other: 180 degrees in 6 slices
  // steps by 30, from +90 to -90. A negative angle sweeps the other way.
  const float step = angle / static_cast<float>(k);
  Vec2 prev = start;
  for (int j = 1; j <= k; ++j) {
    const Vec2 next = Normalized(Utilities::Rotate(start, -static_cast<float>(j) * step));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    AddVertex(mesh, center + prev * thickness_);
    AddVertex(mesh, center + next * thickness_);
    AddVertex(mesh, center);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    prev = next;
  }
}

void UILine::FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const {
  // The middle between the two corners, seen from the pivot, halves the turn; only its direction
  // matters, as the fan normalizes it.
  const Vec2 mid = point2 + (point1 - point2) * 0.5f;
  PopulateCircle(mesh, pivot, mid - pivot, angle);
}

void UILine::AddVertex(Mesh& mesh, Vec2 position) const {
  mesh.vertices.push_back({.position = position, .color = GetColor(), .uv = {0, 0}});
}

}  // namespace zen::levelpack
