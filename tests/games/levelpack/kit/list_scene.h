#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/scroll_view.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {

/// A scroll view 400 by 300 whose content lays rows out top to bottom.
class ListSceneTest : public KitSceneTest {
 protected:
  ListSceneTest() {
    Node& canvas = Scene().AddChild("canvas");
    canvas.Add<Canvas>();
    Node& view = canvas.AddChild("levels");
    view.Pin(Anchor::kCenter, {400, 300});
    scroll = &view.Add<ScrollView>();
    content = &scroll->Content();
    content->Add<LinearLayout>(Axis::Vertical, LinearStyle{});
    RunFrames();
  }

  /// Moves the content as a drag or a fling would, and lets the list hear of it.
  void ScrollTo(float offset) {
    content->SetPosition({content->Position().x, offset});
    RunFrames();
  }

  /// The names of the rows that hold a view, from the top.
  template <class Item>
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& child : content->Children()) {
      if (!child->IsActiveSelf() || child->Children().size() != 1) continue;
      if (const auto* item = child->Children().front()->Get<Item>()) shown.push_back(item->Index());
    }
    return shown;
  }

  ScrollView* scroll = nullptr;
  Node* content = nullptr;
};

}  // namespace zen::levelpack
