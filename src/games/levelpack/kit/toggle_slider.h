#pragma once

#include <functional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// An on/off switch whose knob slides along its track, or follows the finger. Every `SetToggle` tells
/// `OnValueChanged`, whether the state changed or not.
class ToggleSlider : public UiComponent, public PressHandler, public DragHandler {
 public:
  explicit ToggleSlider(const KitPolicy& policy) : policy_(policy) {}

  /// Applied when it first runs, unless its owner has set it by then.
  bool defaultIsOn = true;
  Ref<Node> handle;
  /// The knob's x runs from -width/2, off, to +width/2, on.
  Ref<Node> handleSlideArea;
  /// Seconds; 0 or less jumps.
  float handleAnimSpeed = 0.15f;
  bool handleFollowsMouse = true;
  Ref<Graphic> handleColorGraphic;
  Color handleOnColor = kWhite, handleOffColor = kWhite;
  Ref<Label> onText, offText;
  std::function<void(bool)> OnValueChanged;

  bool IsOn() const { return isOn_; }
  void SetToggle(bool on, bool animate);
  void Toggle() { SetToggle(!isOn_, true); }
  /// 0 is off, 1 on.
  void SetUI(float t);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  /// A knob that rests at one end stays there when the layout gives the track another width.
  void OnResized() override;

 private:
  void OnPointer(Vec2 position, bool dragEnded);
  float TrackWidth() const { return handleSlideArea ? handleSlideArea->Width() : 0; }

  const KitPolicy& policy_;
  bool isOn_ = false;
  bool toggleSet_ = false;
  bool isHandleMoving_ = false;
  bool isHandleAnimating_ = false;
};

/// On the knob: it takes the drags that begin on it, so that the track alone follows the finger.
class ToggleSliderHandle : public Component, public DragHandler {};

}  // namespace zen::levelpack
