#pragma once

#include <optional>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/selectable.h"
#include "engine/core/clock.h"
#include "engine/core/signal.h"

namespace zen {

/// Shows its node's active children as pages side by side, each as large as the node, and snaps to one of them after
/// a drag, a flick or a turn of the wheel. It masks them, and asks for the size of the largest.
class PageView : public LayoutGroup, public DragHandler, public WheelHandler {
 public:
  explicit PageView(float spacing = 0) : spacing_(spacing) {}

  int PageCount() const;
  /// The page that it rests on or is heading for.
  int CurrentPage() const { return page_; }
  /// Where it is now, in pages: between two while it moves.
  float Position() const { return position_; }
  /// The page is clamped.
  void GoToPage(int page, Pace pace = Pace::Animated);
  Signal<int> PageChanged;

  /// Disabling it only stops the paging.
  bool TakesPartInLayout() const override { return true; }
  SizeRequest Measure(Axis axis, Items children) const override;
  void Arrange(Axis axis, Items children) override;

  bool AcceptsDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void Build(Node& node) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  int LastPage() const;
  float Stride() const;
  float PagesCrossed(Vec2 windowMovement) const;

  float spacing_;
  int page_ = 0;
  float position_ = 0;
  std::optional<float> draggedFrom_;
  Seconds wheelRestsUntil_{0};
};

}  // namespace zen
