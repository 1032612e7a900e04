#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace zen {

/// Keeps a node between two poses, by one factor from 0 to 1. The curves shape its way, but not its scale.
class UiRectInterpolator : public Component {
 public:
  float Factor() const { return factor_; }
  void SetFactor(float factor);
  void Interpolate();

  Ref<Node> target;
  /// Where set, these give the two positions.
  Ref<Node> fromRect, toRect;
  /// In the local space of this component's node.
  Vec2 startPosition{0}, endPosition{0};
  Vec2 startScale{1}, endScale{1};
  Curve curvePositionX, curvePositionY;

 private:
  void OnUpdate() override { Interpolate(); }

  float factor_ = 0;
};

}  // namespace zen
