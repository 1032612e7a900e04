#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace zen {

class Display;

/// A visible node that has text or takes pointers.
struct NodeView {
  std::string name, text;
  /// Left, top, width and height of its visible part, in pixels from the top left.
  std::array<float, 4> rect{};
  /// A tap at its centre would now reach a control that it is, or is inside.
  bool tappable = false;

  Vec2 Center() const { return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}; }

  void Fields(auto& field) {
    field("name", name);
    field("text", text);
    field("rect", rect);
    field("tappable", tappable);
  }
};

/// What a player would see.
struct ScreenView {
  static ScreenView Of(const Display& display);

  std::string scene;
  /// The class names of the open screens, bottom first.
  std::vector<std::string> screens;
  /// In drawing order.
  std::vector<NodeView> nodes;

  /// The topmost such node, or null.
  const NodeView* Named(std::string_view name) const;
  const NodeView* WithText(std::string_view text) const;

  void Fields(auto& field) {
    field("scene", scene);
    field("screens", screens);
    field("nodes", nodes);
  }
};

}  // namespace zen
