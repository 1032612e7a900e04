#include "engine/graphics/shapes.h"

#include <algorithm>

namespace zen {
namespace {

/// How much of an outer corner's rounding still bites into a corner that lies `inward` from it.
float RemainingRadius(float radius, Vec2 inward) {
  return std::max(0.0f, radius - std::max(std::abs(inward.x), std::abs(inward.y)));
}

}  // namespace

Clip Clip::Within(const Rect& area, float radius) const {
  const Rect common = rect.Intersection(area);
  const auto corner = [&](Vec2 which, float ownRadius) {
    const Vec2 point = common.PointAt(which);
    return std::max(RemainingRadius(ownRadius, point - rect.PointAt(which)),
                    RemainingRadius(radius, point - area.PointAt(which)));
  };
  return {common,
          {corner({0, 1}, corners.topLeft), corner({1, 1}, corners.topRight), corner({1, 0}, corners.bottomRight),
           corner({0, 0}, corners.bottomLeft)}};
}

}  // namespace zen
