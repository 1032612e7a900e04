#pragma once

#include "engine/canvas/grid_layout.h"
#include "ui/geometry/screen_manager.h"

namespace zen {

/// A grid that takes other measures once it finds a notch at the top of the screen, and keeps them from then on.
class VantorGridLayoutGroup_Legacy : public GridLayout {
 public:
  using GridLayout::GridLayout;

  void ForceApplyIPhoneXSettings() { ApplyIPhoneXSettings(); }

  Insets iPhoneXPadding;
  Vec2 iPhoneXCellSize{0}, iPhoneXSpacing{0};

 private:
  using ScreenManager = Vantor::UI::ScreenManager;

  void OnStart() override { ScreenChangedHandler(); }

  void OnEnable() override {
    ScreenManager::Instance()->ScreenChanged.Connect(*this, &VantorGridLayoutGroup_Legacy::ScreenChangedHandler);
  }

  void OnDisable() override {
    if (const auto manager = ScreenManager::Instance()) manager->ScreenChanged.Disconnect(*this);
  }

  void ScreenChangedHandler() {
    if (ScreenManager::Instance()->HasTopSafeArea()) ApplyIPhoneXSettings();
  }

  void ApplyIPhoneXSettings() {
    SetPadding(iPhoneXPadding);
    SetCellSize(iPhoneXCellSize);
    SetSpacing(iPhoneXSpacing);
  }
};

}  // namespace zen
