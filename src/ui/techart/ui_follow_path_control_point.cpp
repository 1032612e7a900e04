/*
 * Reports changes to whoever listens: a new handle at once, a move of the node in the late update.
 */
#include "ui/techart/ui_follow_path_control_point.h"

#include "engine/scene/node.h"

namespace zen::Vantor::TechArt {

void UIFollowPathControlPoint::SetOutHandle(Vec3 handle) {
  outHandle_ = handle;
  OnChanged.Raise();
}

Vec3 UIFollowPathControlPoint::GlobalPosition() const { return {GetNode().WorldPosition(), 0}; }

void UIFollowPathControlPoint::OnLateUpdate() {
  constexpr float kSmallestMove = 0.00001f;
  // The cached position stays put below the threshold, so slow drift adds up until it is reported.
  if (glm::distance(GlobalPosition(), cachedPosition_) < kSmallestMove) return;
  cachedPosition_ = GlobalPosition();
  OnChanged.Raise();
}

}  // namespace zen::Vantor::TechArt
