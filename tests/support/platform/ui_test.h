#pragma once

#include <vector>

#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"
#include "ui/ui_scene.h"

namespace zen {

/// A scene of screens.
class UiTest : public PlatformTest {
 protected:
  void BuildScene(std::vector<ScreenTemplate> templates) {
    Scene().Instantiate("app", [&](Node& root) { navigation_ = BuildUiScene(root, {}, std::move(templates)); });
    navigation_->HandleAndroidBackButton = true;
    RunFrames();
  }

  /// Long enough for any screen to open or close.
  static void Settle() { RunFor(500ms); }

  Ref<NavigationScreen> navigation_;
};

}  // namespace zen
