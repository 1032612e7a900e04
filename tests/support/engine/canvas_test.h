#pragma once

#include <string>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "support/engine/engine_test.h"
#include "support/engine/gestures.h"

namespace zen {

/// An engine with a canvas in a window of 1080 by 1920, so that a unit is a pixel.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    Slot<Stage>().SetWindowSize(Canvas::kPhone);
    root_.Add<Canvas>();
  }

  /// A child at `corner` from its parent's bottom left.
  static Node& Place(Node& parent, Vec2 corner, Vec2 size, std::string name = "node") {
    Node& node = parent.AddChild(std::move(name));
    node.SetFrame(Rect::At(corner, size));
    return node;
  }

  static testing::AssertionResult LiesAt(const Node& node, Vec2 corner, Vec2 size) {
    ForceLayout();
    const Rect rect = node.WorldRect();
    if (glm::distance(rect.min, corner) + glm::distance(rect.Size(), size) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it lies at {}, {} and measures {} by {}", rect.min.x, rect.min.y,
                                                      rect.Width(), rect.Height());
  }

  /// Whether the next frame has to be drawn.
  static bool NextFrameChanges() {
    Slot<Stage>().TakePictureChange();
    RunFrames();
    return Slot<Stage>().TakePictureChange();
  }

  Node& root_ = Scene().AddChild("canvas");
};

}  // namespace zen
