/*
 * Turns the signals of a button or toggle into clips on a player that sits on the same node. The
 * base registers the clips by name at creation, and the derived class then connects its control's
 * signals. The look at start, and at each later enabling, is sampled at its end rather than
 * played. Changes of interactability wait for the state clip's length before their own clip plays.
 */
#include "ui/widgets/control_animation.h"

#include "engine/core/waits.h"
#include "engine/scene/node.h"

namespace zen::Vantor::UI {

void BaseControlAnimation::OnCreate() {
  animationComponent_ = GetNode().GetOrAdd<ClipPlayer>();
  for (const auto* clip : {&clips_.activeStateAnimation, &clips_.normalStateAnimation, &clips_.disabledAnimation,
                           &clips_.enabledAnimation}) {
    animationComponent_->Add(*clip);
  }
}

// The first enabling finds the flag unset and leaves the look to `OnStart`; later ones restore it
// here, since the control may have changed meanwhile.
void BaseControlAnimation::OnEnable() {
  if (initialized_) SetupInitialState();
}

void BaseControlAnimation::OnStart() {
  SetupInitialState();
  initialized_ = true;
}

const AnimationClip& BaseControlAnimation::StateClip(bool active) const {
  return active ? clips_.activeStateAnimation : clips_.normalStateAnimation;
}

const AnimationClip& BaseControlAnimation::InteractableClip(const Selectable& control) const {
  return control.Interactable() ? clips_.enabledAnimation : clips_.disabledAnimation;
}

Routine BaseControlAnimation::ShowInteractableAfter(Seconds wait, Ref<Selectable> control) {
  co_await Delay(wait);
  // The clip is chosen after the wait, so it follows what the control is by then, not what it was
  // when the signal came.
  PlayClip(InteractableClip(*control));
}

void ButtonAnimation::OnCreate() {
  BaseControlAnimation::OnCreate();
  button_ = GetNode().Require<VantorButton>();
  button_->onSetInteractable.Connect(*this, &ButtonAnimation::OnSetInteractable);
  button_->onFingerMoveOutWhilePressed.Connect(*this, &ButtonAnimation::OnFingerMoveOutWhilePressed);
  button_->onPointerDown.Connect(*this, &ButtonAnimation::OnButtonDown);
  button_->onPointerUp.Connect(*this, &ButtonAnimation::OnButtonUp);
  button_->onClearState.Connect(*this, &ButtonAnimation::SetupInitialState);
}

void ButtonAnimation::SetupInitialState() {
  SampleAnimation(StateClip(false).name, 1);
  // Sampled second, so that the interactable look stays where both clips drive the same property.
  SampleAnimation(InteractableClip(*button_).name, 1);
}

void ButtonAnimation::OnButtonDown() {
  if (button_->IsInteractable()) PlayClip(StateClip(true));
}

void ButtonAnimation::OnButtonUp() {
  // A finger that moved out has already brought the normal clip, so the release must not play it
  // again.
  if (button_->IsInteractable() && !button_->FingerMovedOutWhilePressed) PlayClip(StateClip(false));
}

void ButtonAnimation::OnFingerMoveOutWhilePressed(bool movedOut) {
  if (button_->Interactable()) PlayClip(StateClip(!movedOut));
}

// The look at the start step comes from `SetupInitialState`, so only later changes play a clip.
void ButtonAnimation::OnSetInteractable() {
  if (HasStarted()) ShowInteractableAfter(StateClip(true).length, button_);
}

void ToggleAnimation::OnCreate() {
  BaseControlAnimation::OnCreate();
  toggle_ = GetNode().Require<VantorToggle>();
  toggle_->Switched.Connect(*this, &ToggleAnimation::OnValueChanged);
  toggle_->onSetInteractable.Connect(*this, &ToggleAnimation::OnSetInteractable);
}

void ToggleAnimation::SetupInitialState() {
  SampleAnimation(StateClip(toggle_->IsOn()).name, 1);
  SampleAnimation(InteractableClip(*toggle_).name, 1);
}

void ToggleAnimation::OnValueChanged(bool on, Pace pace) {
  PlayClip(StateClip(on));
  // A value that was set silently, or before the toggle was first seen, needs no journey.
  if (pace == Pace::Instant || !HasStarted()) FinishClip();
}

void ToggleAnimation::OnSetInteractable() {
  // A state clip of 250 ms gives a wait of 350 ms.
  if (HasStarted()) ShowInteractableAfter(StateClip(toggle_->IsOn()).length + 100ms, toggle_);
}

}  // namespace zen::Vantor::UI
