#pragma once

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen::Vantor::TechArt {

/// Makes its node a knot of a `UIFollowPath`. Its two handles are offsets in world space, and mirror each other.
class UIFollowPathControlPoint : public Component {
 public:
  void SetInHandle(Vec3 handle) { SetOutHandle(-handle); }
  void SetOutHandle(Vec3 handle);

  Vec3 GlobalPosition() const;
  Vec3 GlobalInHandlePosition() const { return GlobalPosition() - outHandle_; }
  Vec3 GloablOutHandlePosition() const { return GlobalPosition() + outHandle_; }

  /// A handle was set, or the node has moved.
  Signal<> OnChanged;

 private:
  void OnLateUpdate() override;

  Vec3 outHandle_{1, 0, 0};
  Vec3 cachedPosition_{0};
};

}  // namespace zen::Vantor::TechArt
