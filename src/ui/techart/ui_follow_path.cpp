/*
 * Rebuilds the path whenever a control point reports a change, and places the target on it at each
 * update. The connections last from enable to disable.
 */
#include "ui/techart/ui_follow_path.h"

namespace zen::Vantor::TechArt {

UIFollowPath::UIFollowPath(Settings settings) : settings_(std::move(settings)) {
  path_.PixelsPerUnit = settings_.pixelsPerUnit;
}

void UIFollowPath::SetTarget(Ref<Node> target) {
  if (!target) return;
  settings_.target = std::move(target);
  UpdateTarget();
}

void UIFollowPath::UpdatePath() {
  // Each AddPoint bakes the whole path again. Empty references are skipped, so the indices in the
  // settings count the knots that remain, not the places in the list.
  path_.Clear();
  for (const auto& point : ControlPoints()) {
    if (point)
      path_.AddPoint(point->GlobalPosition(), point->GlobalInHandlePosition(), point->GloablOutHandlePosition());
  }
  UpdateTarget();
}

void UIFollowPath::UpdateTarget() {
  if (!settings_.target || ControlPoints().empty()) return;
  const Vec3 position =
      settings_.mode == FollowMode::ClampedIndex
          ? path_.InterpolateBetweenControlPoints(settings_.startPointIndex, settings_.endPointIndex, time_)
          : path_.Interpolate(time_);
  // Drops the depth, as the target moves in the plane.
  settings_.target->SetWorldPosition(Vec2(position));
}

void UIFollowPath::OnEnable() {
  for (const auto& point : ControlPoints()) {
    if (point) point->OnChanged.Connect(*this, &UIFollowPath::UpdatePath);
  }
  UpdatePath();
}

void UIFollowPath::OnDisable() {
  for (const auto& point : ControlPoints()) {
    if (point) point->OnChanged.Disconnect(*this);
  }
}

}  // namespace zen::Vantor::TechArt
