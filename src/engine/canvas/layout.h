#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/canvas/canvas_component.h"

// Layout is deferred to the end of the frame. Requests travel up the tree and rectangles down, first all widths and
// then all heights. A node's request comes from, in rising order of weight: its label or icon; its layout group; a size
// that was fixed with `SetSize`, `SetWidth`, `SetHeight` or `Pin`; its aspect fitter; its `LayoutElement`.

namespace zen {

class AspectFitter;
class ContentFitter;
class LayoutElement;
class LayoutGroup;

enum class Axis { Horizontal, Vertical };

/// The axis as an index into a `Vec2`.
constexpr int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

/// Whether a movement goes mainly along the axis.
inline bool RunsAlong(Vec2 movement, Axis axis) {
  return (std::abs(movement.x) > std::abs(movement.y)) == (axis == Axis::Horizontal);
}

/// What a node asks for along one axis.
struct SizeRequest {
  float min = 0, preferred = 0;
  /// Its weight when spare room is shared out.
  float flexible = 0;
  float max = std::numeric_limits<float>::infinity();

  static SizeRequest Exactly(float size) { return {.min = size, .preferred = size}; }
  /// The size that it takes when it is offered `room`. Only a size that is fixed goes beyond that.
  float Filling(float room) const { return min >= max ? max : std::min(room, max); }
};

/// Something with a natural size. When it is asked for a height, its node's width is settled.
class SizedContent {
 public:
  virtual ~SizedContent() = default;
  virtual SizeRequest Request(Axis axis) const = 0;
};

/// A node during a layout pass.
struct LayoutItem {
  Node* node = nullptr;
  /// Along the axis that is being laid out.
  SizeRequest request;
  /// Whether nothing at all has a say in its size along that axis.
  bool indifferent = true;

  const SizedContent* content = nullptr;
  LayoutGroup* group = nullptr;
  const LayoutElement* element = nullptr;
  const ContentFitter* contentFitter = nullptr;
  const AspectFitter* aspectFitter = nullptr;
};

/// The base of the components that size and place their node's active children.
class LayoutGroup : public CanvasComponent {
 public:
  using Items = std::span<const LayoutItem>;

  Insets Padding() const { return padding_; }
  void SetPadding(Insets padding) { SetMeasure(padding_, padding); }

  /// What the group's node asks for, given what the children do.
  virtual SizeRequest Measure(Axis axis, Items children) const = 0;
  /// Calls `Place` for each child. The node's own size along the axis is settled.
  virtual void Arrange(Axis axis, Items children) = 0;

  void JoinLayout(LayoutItem& item) override { item.group = this; }

 protected:
  explicit LayoutGroup(Insets padding = {}) : padding_(padding) {}

  /// `start` runs from the parent's left or top edge. The child's anchors, pivot, scale and shift stay as they are.
  static void Place(Node& child, Axis axis, float start, float extent);
  /// Fills the cell as far as the child allows, and centres it there.
  static void PlaceInCell(const LayoutItem& child, Axis axis, float start, float extent);
  static void Resize(Node& child, Axis axis, float extent);
  /// The padding at the left or the top.
  float PaddingBefore(Axis axis) const { return axis == Axis::Horizontal ? padding_.left : padding_.top; }
  float PaddingAlong(Axis axis) const { return padding_.Total()[Index(axis)]; }
  /// The node's size without the padding.
  float Room(Axis axis) const;
  /// The largest minimum and the largest preferred size among `children`.
  static SizeRequest Largest(Items children);

 private:
  Insets padding_;
};

/// Brings every rectangle up to date now, resize steps included. Costs nothing when none is stale.
void ForceLayout();
/// Has each frame end with that. A `Canvas` calls it.
void StartLayoutService();
/// How many nodes the layout passes have taken in since the engine started: what a change costs.
std::int64_t LaidOutNodes();

}  // namespace zen
