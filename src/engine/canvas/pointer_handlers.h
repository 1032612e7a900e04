#pragma once

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

/// Points are window pixels: `node.ToLocal(event.position)` gives a node's own units.
struct PointerEvent {
  int id = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The latest movement.
  Vec2 delta{0};
  /// Per second, over the last moments.
  Vec2 velocity{0};
  /// The gesture ends though the finger was not lifted: a drag further up took it, or an overlay, or a pause.
  bool cancelled = false;
};

/// A node is hit, by its rectangle, only if one of its running components is a `PointerTarget`: graphics take no
/// pointers. An event goes to the nearest node, from the hit one upward, that has handlers of its kind.
///
/// A gesture stays with the node where it began, and a node serves one pointer at a time. A handler that is disabled
/// in the middle of a gesture hears no more of it.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
};

class PressHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the release, if there was no drag and a new press at that point would still reach this node.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Whether a tap would do anything now.
  virtual bool IsInteractable() const { return true; }
};

/// Hears of a pointer over its node or anything inside it.
class HoverHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public virtual PointerTarget {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  /// How far, in canvas units, a pointer travels before it drags.
  virtual float DragThreshold() const { return 24; }
  /// A drag that is declined is offered further up.
  virtual bool AcceptsDrag(Vec2 /*travel*/) const { return true; }
  /// Whether a new press inside should drag at once and press nothing, as when it catches a moving list.
  virtual bool CatchesPress() const { return false; }
};

class WheelHandler : public virtual PointerTarget {
 public:
  /// Returns whether it used the movement, which is otherwise offered further up.
  virtual bool OnWheel(Vec2 notches) = 0;
};

/// Stops pointers: they reach neither what lies behind its node nor the node's parents.
class Blocker : public Component, public PointerTarget {};

/// Makes its node easier to hit than it looks: at least `minimumSize` about its centre, and `padding` beyond that.
class TouchArea : public Component {
 public:
  explicit TouchArea(Vec2 minimumSize, Insets padding = {}) : minimumSize_(minimumSize), padding_(padding) {}

  Rect Around(const Rect& rect) const {
    return Rect::Around(rect.Center(), glm::max(rect.Size(), minimumSize_))
        .Inset({-padding_.left, -padding_.top, -padding_.right, -padding_.bottom});
  }

 private:
  Vec2 minimumSize_;
  Insets padding_;
};

/// A node's presses as signals, for when a handler class would be too much.
class PressListener : public Component, public PressHandler {
 public:
  Signal<const PointerEvent&> Pressed, Released, Clicked;

 private:
  void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
};

/// A node's drags as signals.
class DragListener : public Component, public DragHandler {
 public:
  Signal<const PointerEvent&> Began, Moved, Ended;

 private:
  void OnBeginDrag(const PointerEvent& event) override { Began.Raise(event); }
  void OnDrag(const PointerEvent& event) override { Moved.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { Ended.Raise(event); }
};

}  // namespace zen
