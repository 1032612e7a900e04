#pragma once

#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"

namespace zen {

/// Picks a number by a tap or a horizontal drag.
class Slider : public Selectable, public DragHandler {
 public:
  /// The width of `track` stands for the range. The other two are optional children of it: the slider anchors the
  /// right edge of `fill`, and `handle`, at the value.
  struct Parts {
    Ref<Node> track, fill, handle;
  };

  explicit Slider(Parts parts) : parts_(std::move(parts)) {}

  float Min() const { return min_; }
  float Max() const { return max_; }
  /// These two bring the value into line silently.
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);
  Signal<float> ValueChanged;

  void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool AcceptsDrag(Vec2 travel) const override;

 protected:
  void OnCreate() override { SetValueSilently(value_); }

 private:
  Parts parts_;
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace zen
