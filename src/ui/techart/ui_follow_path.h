#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "ui/techart/bezier_path.h"
#include "ui/techart/ui_follow_path_control_point.h"

namespace zen::Vantor::TechArt {

/// Keeps a node on the path through some control points, which may themselves move.
class UIFollowPath : public Component {
 public:
  /// Whether the time runs over the whole path, or from one control point to another.
  enum class FollowMode { FullLenght, ClampedIndex };

  struct Settings {
    std::vector<Ref<UIFollowPathControlPoint>> controlPoints;
    Ref<Node> target;
    FollowMode mode = FollowMode::FullLenght;
    int startPointIndex = 0, endPointIndex = 0;
    int pixelsPerUnit = 1;
  };

  explicit UIFollowPath(Settings settings);

  Ref<Node> Target() const { return settings_.target; }
  /// Moves it onto the path at once. An empty one is ignored.
  void SetTarget(Ref<Node> target);
  float TargetTime() const { return time_; }
  /// From 0 to 1; the target follows in the next update.
  void SetTargetTime(float time) { time_ = time; }

  const std::vector<Ref<UIFollowPathControlPoint>>& ControlPoints() const { return settings_.controlPoints; }
  const BezierPath& Path() const { return path_; }

  void UpdatePath();
  void UpdateTarget();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { UpdateTarget(); }

  Settings settings_;
  BezierPath path_;
  float time_ = 0;
};

}  // namespace zen::Vantor::TechArt
