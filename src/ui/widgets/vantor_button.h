#pragma once

#include "engine/canvas/button.h"

namespace zen::Vantor::UI {

/// A button that tells its look, and anybody else, each step of a press.
class VantorButton : public Button {
 public:
  using Button::Button;

  /// Also raised, with true, when the button is first enabled.
  Signal<bool> onSetInteractable;
  /// True when the finger leaves, false when it comes back.
  Signal<bool> onFingerMoveOutWhilePressed;
  Signal<> onPointerUp;
  Signal<> onPointerDown;
  Signal<> onClearState;
  /// Still that of the finished press while `onPointerUp` is raised.
  bool FingerMovedOutWhilePressed = false;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnStateTransition(ControlState state, Pace pace) override;
  void InstantClearState() override;

 private:
  bool previouslyEnabled_ = false;
  bool pressed_ = false;
};

}  // namespace zen::Vantor::UI
