/*
 * Adds signals to the base button for press, release, interactability and a held finger that
 * leaves or returns.
 */
#include "ui/widgets/vantor_button.h"

#include <utility>

namespace zen::Vantor::UI {

void VantorButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  onPointerDown.Raise();
  // Set last, so a transition within the base call is not taken for a finger's return.
  pressed_ = true;
}

void VantorButton::OnPointerUp(const PointerEvent& event) {
  // The release is no moving out, though the state may go from pressed to highlighted with it.
  pressed_ = false;
  Button::OnPointerUp(event);
  onPointerUp.Raise();
  // Reset after the signal, because listeners read it to tell how the press ended.
  FingerMovedOutWhilePressed = false;
}

void VantorButton::OnStateTransition(ControlState state, Pace pace) {
  Button::OnStateTransition(state, pace);
  const bool enabled = state != ControlState::Disabled;
  // Enabled raises only after disabled, but every transition to disabled raises.
  if (!std::exchange(previouslyEnabled_, enabled) || !enabled) onSetInteractable.Raise(enabled);
  if (!pressed_) return;
  const bool movedOut = state == ControlState::Highlighted && !FingerMovedOutWhilePressed;
  if (movedOut || state == ControlState::Pressed) {
    onFingerMoveOutWhilePressed.Raise(movedOut);
    FingerMovedOutWhilePressed = movedOut;
  }
}

void VantorButton::InstantClearState() {
  pressed_ = FingerMovedOutWhilePressed = false;
  Button::InstantClearState();
  onClearState.Raise();
}

}  // namespace zen::Vantor::UI
