#include "engine/graphics/polygon.h"

namespace zen {

Polygon Polygon::Triangle(TrianglePoint point) {
  if (point == TrianglePoint::Up) return {{{0, 0}, {1, 0}, {0.5f, 1}}};
  return {{{0, 1}, {0.5f, 0}, {1, 1}}};
}

Polygon Polygon::Hexagon(HexagonTop top) {
  if (top == HexagonTop::Pointed) return {{{0.5f, 0}, {1, 0.25f}, {1, 0.75f}, {0.5f, 1}, {0, 0.75f}, {0, 0.25f}}};
  return {{{0.25f, 0}, {0.75f, 0}, {1, 0.5f}, {0.75f, 1}, {0.25f, 1}, {0, 0.5f}}};
}

// Counts the edges that a ray to the right crosses; each edge holds its lower end and not its upper one.
bool Polygon::Contains(Vec2 fraction) const {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    if ((a.y > fraction.y) == (b.y > fraction.y)) continue;
    const float crossing = a.x + (fraction.y - a.y) / (b.y - a.y) * (b.x - a.x);
    if (fraction.x < crossing) inside = !inside;
  }
  return inside;
}

std::vector<Vec2> Polygon::In(const Rect& rect) const {
  std::vector<Vec2> laid;
  laid.reserve(points.size());
  for (const Vec2 point : points) laid.push_back(rect.PointAt(point));
  return laid;
}

std::vector<Vec2> Polygon::In(const Rect& rect, float inset) const {
  std::vector<Vec2> laid = In(rect);
  if (inset == 0 || laid.size() < 3) return laid;
  const std::size_t count = laid.size();
  // The inward normal of the side from `a` to `b`: to the left, as the outline runs anticlockwise.
  const auto normal = [](Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    return length > 0 ? Vec2{-along.y, along.x} / length : Vec2{0};
  };
  std::vector<Vec2> moved(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = laid[(i + count - 1) % count], at = laid[i], after = laid[(i + 1) % count];
    const Vec2 n0 = normal(before, at), n1 = normal(at, after);
    // Where the two moved sides meet: along the bisector, farther the sharper the corner.
    const float meet = 1 + glm::dot(n0, n1);
    moved[i] = meet > 1e-4f ? at + inset * (n0 + n1) / meet : at + inset * n0;
  }
  return moved;
}

}  // namespace zen
