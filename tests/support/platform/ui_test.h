#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/input.h"
#include "support/platform/platform_test.h"
#include "ui/ui_scene.h"

namespace zen {

/// A scene of screens, worked by real taps and the back key.
class UiTest : public PlatformTest {
 protected:
  void BuildScene(std::vector<ScreenTemplate> templates) {
    Scene().Instantiate("app", [&](Node& root) { navigation_ = BuildUiScene(root, {}, std::move(templates)); });
    navigation_->HandleAndroidBackButton = true;
    RunFrames();
  }

  static Node& Named(std::string_view name) { return *Ref(Slot<Stage>().Root().Find(name, Search::ActiveOnly)); }

  static void Tap(const Node& node) {
    Slot<Input>().PointerDown(0, node.WorldRect().Center());
    RunFrames();
    Slot<Input>().PointerUp(0);
    RunFrames();
  }

  static void PressBack() {
    Slot<Input>().PressKey(Key::Back);
    RunFrames();
  }

  /// Long enough for any screen to open or close.
  static void Settle() { RunFor(500ms); }

  Ref<NavigationScreen> navigation_;
};

}  // namespace zen
