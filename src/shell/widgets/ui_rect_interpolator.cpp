/*
 * Places and scales the target by a factor that is set from outside, and does so again at each
 * update, so moving end points are followed.
 */
#include "shell/widgets/ui_rect_interpolator.h"

#include <algorithm>

namespace zen {

void UiRectInterpolator::SetFactor(float factor) {
  factor_ = factor;
  Interpolate();
}

void UiRectInterpolator::Interpolate() {
  if (!target) return;
  const auto positionOf = [this](const Node& node) { return GetNode().ToLocal(node.ToWorld(node.Position())); };
  if (fromRect) startPosition = positionOf(*fromRect);
  if (toRect) endPosition = positionOf(*toRect);
  // The curves get the factor as it is, and their results are clamped, so a curve that overshoots
  // to 1.2 still stops at the end position.
  const Vec2 way = glm::clamp(Vec2{curvePositionX(factor_), curvePositionY(factor_)}, 0.0f, 1.0f);
  target->SetPosition(glm::mix(startPosition, endPosition, way));
  target->SetScale(glm::mix(startScale, endScale, std::clamp(factor_, 0.0f, 1.0f)));
}

}  // namespace zen
