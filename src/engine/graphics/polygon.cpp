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

}  // namespace zen
