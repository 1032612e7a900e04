#pragma once

#include "engine/scene/component.h"
#include "ui/geometry/screen_manager.h"

namespace zen {

/// The base of components that adapt to the screen: at their start, and after each change. The scene needs a
/// `ScreenManager`.
class ScreenFollower : public Component {
 protected:
  virtual void ScreenChangedHandler() = 0;

  static Vantor::UI::ScreenManager& Screen() { return *Vantor::UI::ScreenManager::Instance(); }

  void Grow(Vec2 by) const { GetNode().SetSizeOffset(GetNode().SizeOffset() + by); }

  void MoveEdgeInward(float Insets::* edge, float distance) const {
    Insets offsets = GetNode().Offsets();
    offsets.*edge += distance;
    GetNode().SetOffsets(offsets);
  }

  void OnStart() override {
    Screen().ScreenChanged.Connect(*this, &ScreenFollower::ScreenChangedHandler);
    ScreenChangedHandler();
  }
};

}  // namespace zen
