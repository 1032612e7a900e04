/*
 * Derives an extent from the aspect ratio, using either the parent's size or the node's own other
 * side. A ratio that is not finite and positive, or a node without a parent, gives no extent.
 */
#include "engine/canvas/fitters.h"

#include <algorithm>
#include <cmath>

namespace zen {

std::optional<float> AspectFitter::Extent(Axis axis) const {
  const Node& node = GetNode();
  if (!std::isfinite(ratio_) || ratio_ <= 0 || !node.Parent()) return std::nullopt;
  if (FollowsParent()) {
    const Vec2 room = glm::max(node.Parent()->Size(), Vec2{0});
    if (fit_ == FitAspect::AcrossParent) return axis == Axis::Horizontal ? room.x : std::min(room.y, room.x / ratio_);
    // In a room of 300 by 200 with ratio 2, the inside fit is 300 by 150 and the around fit 400 by
    // 200.
    const float width =
        fit_ == FitAspect::InsideParent ? std::min(room.x, room.y * ratio_) : std::max(room.x, room.y * ratio_);
    return axis == Axis::Horizontal ? width : width / ratio_;
  }
  if (fit_ == FitAspect::HeightFromWidth && axis == Axis::Vertical) return node.Width() / ratio_;
  if (fit_ == FitAspect::WidthFromHeight && axis == Axis::Horizontal) return node.Height() * ratio_;
  return std::nullopt;
}

}  // namespace zen
