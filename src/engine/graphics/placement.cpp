/*
 * Reduces a transformed rectangle to a centre, two unit axes and half sizes in pixels. `Snap`
 * changes the centre and half sizes, so bounds, radii and vertices should be computed after it to
 * agree with the snapped edges.
 */
#include "engine/graphics/placement.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

constexpr float kThin = 4;
constexpr float kUprightTolerance = 1e-4f;

/// Rounds halves the same way although two ways of computing one edge differ in the last digits.
float Whole(float value) { return std::floor(value + 0.51f); }

// Normally rounds both edges: centre 10.3 with half 5.2 spans 5.1 to 15.5, which becomes 5 to 16.
// With the size kept, the length is rounded first, to at least one pixel, and then the low edge:
// centre 10.3 with half 0.4 becomes 10 to 11.
void SnapSpan(float& center, float& half, bool keepSize) {
  if (keepSize || 2 * half < kThin) {
    half = std::max(1.0f, Whole(2 * half)) / 2;
    center = Whole(center - half) + half;
    return;
  }
  const float low = Whole(center - half), high = Whole(center + half);
  center = (low + high) / 2;
  half = (high - low) / 2;
}

}  // namespace

Placement::Placement(const Affine& transform, const Rect& rect) : center(transform * rect.Center()) {
  // The columns of the matrix are the images of the unit axes, so their lengths are the scales.
  // Neither may be zero, as both divide below.
  const Vec2 scales{glm::length(transform.linear[0]), glm::length(transform.linear[1])};
  halfSize = rect.Size() * scales / 2.0f;
  axisX = transform.linear[0] / scales.x;
  axisY = transform.linear[1] / scales.y;
  scale = std::min(scales.x, scales.y);
}

bool Placement::IsUpright() const {
  // A product near zero means that one component vanishes, so quarter turns count as upright too.
  return std::abs(axisX.x * axisX.y) < kUprightTolerance && std::abs(axisY.x * axisY.y) < kUprightTolerance;
}

void Placement::Snap(const Corners& corners) {
  if (!IsUpright()) return;
  const float smallestRadius = std::min({corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft});
  // Round means that the smallest radius reaches the shorter half side, to within half a pixel.
  // Rounding the edges apart could make a circle oval.
  const bool isRound = smallestRadius * scale + 0.5f >= std::min(halfSize.x, halfSize.y);
  // After a quarter turn the rectangle's own width runs along the window's y.
  const bool isTurned = std::abs(axisX.x) < 0.5f;
  SnapSpan(center.x, isTurned ? halfSize.y : halfSize.x, isRound);
  SnapSpan(center.y, isTurned ? halfSize.x : halfSize.y, isRound);
}

Rect Placement::Bounds(float margin) const {
  const float x = halfSize.x + margin, y = halfSize.y + margin;
  const float width = std::abs(axisX.x) * x + std::abs(axisY.x) * y;
  const float height = std::abs(axisX.y) * x + std::abs(axisY.y) * y;
  return {{center.x - width, center.y - height}, {center.x + width, center.y + height}};
}

Corners Placement::Fit(const Corners& corners) const {
  const float largest = std::max(0.0f, std::min(halfSize.x, halfSize.y));
  const auto fit = [&](float radius) { return std::clamp(radius * scale, 0.0f, largest); };
  return {fit(corners.topLeft), fit(corners.topRight), fit(corners.bottomRight), fit(corners.bottomLeft)};
}

void Placement::Locate(Vertex& vertex, Vec2 local) const {
  vertex.local = local;
  vertex.position.x = center.x + axisX.x * local.x + axisY.x * local.y;
  vertex.position.y = center.y + axisX.y * local.x + axisY.y * local.y;
}

}  // namespace zen
