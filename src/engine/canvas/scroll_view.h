#pragma once

#include <optional>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/signal.h"

namespace zen {

/// Makes its node a masked window onto `Content`, which it sizes to what that asks for, and to no less than the window.
/// Content that fits does not scroll. In a row or a column the view asks for its content's size, and is flexible.
class ScrollView : public LayoutGroup, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  /// Give it a layout group, or a fixed size. Its pivot is its top left, and its position is (0, 0) at the start.
  Node& Content() const { return *content_; }
  /// Scrolls another child of the view's node from now on.
  void SetContent(Node& content);

  /// How far it is scrolled from the top or the left.
  float Offset() const;
  float MaxOffset() const;
  /// Stops, and jumps there or to the nearest end.
  void ScrollTo(float offset);
  /// Of the offset, per second.
  float Velocity() const { return velocity_; }
  void SetVelocity(float velocity);
  /// Raised with the offset, in each frame in which it changed, whoever moved the content.
  Signal<float> Scrolled;

  /// Disabling it only stops the scrolling.
  bool TakesPartInLayout() const override { return true; }
  SizeRequest Measure(Axis axis, Items children) const override;
  void Arrange(Axis axis, Items children) override;

  bool AcceptsDrag(Vec2 travel) const override;
  bool CatchesPress() const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void Build(Node& node) override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void Stop();
  float OffsetChange(Vec2 windowMovement) const;
  void MoveTo(float offset);
  void Coast(float seconds);
  void SpringTo(float end, float seconds);

  Axis axis_;
  Ref<Node> content_;
  float velocity_ = 0;
  float announced_ = 0;
  /// While it is dragged: where the finger has taken the offset, before the ends resist.
  std::optional<float> pulledTo_;
  Vec2 lastPointer_{0};
  std::optional<float> wheelTarget_;
};

}  // namespace zen
