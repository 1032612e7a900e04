/*
 * Derives a control's state from four things: whether it may be used, which pointer holds it,
 * whether the pointer is inside, and the focus. The handlers update these and call `RefreshState`,
 * which makes a transition only if the derived state differs from the stored one.
 */
#include "engine/canvas/selectable.h"

#include <utility>

#include "engine/canvas/layers.h"
#include "engine/core/runtime.h"

namespace zen {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) DropFocus();
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && FadeGroup::AllowsInteraction(GetNode()); }

void Selectable::RefreshState() {
  if (!IsRunning()) return;
  const ControlState due = DueState();
  // The new state is stored before the transition, so a listener that reads it or refreshes again
  // finds it settled.
  if (std::exchange(state_, due) != due) OnStateTransition(due, Pace::Animated);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  heldBy_ = event.id;
  pointerInside_ = true;
  if (IsInteractable()) Slot<KeyboardFocus>().GiveTo(this);
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  heldBy_.reset();
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
  // While pointer 1 holds the control, pointer 2 entering or leaving changes nothing.
  if (heldBy_.value_or(event.id) == event.id) pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
  if (heldBy_.value_or(event.id) == event.id) pointerInside_ = false;
  RefreshState();
}

void Selectable::InstantClearState() {
  heldBy_.reset();
  pointerInside_ = false;
  DropFocus();
  state_ = DueState();
  StateChanged.Raise(state_, Pace::Instant);
}

void Selectable::OnEnable() {
  state_ = DueState();
  OnStateTransition(state_, Pace::Instant);
}

bool Selectable::HasFocus() const { return Slot<KeyboardFocus>().Holder() == this; }

void Selectable::DropFocus() const {
  if (HasFocus()) Slot<KeyboardFocus>().GiveTo(nullptr);
}

ControlState Selectable::DueState() const {
  // The order decides: holding outranks focus, and focus outranks hovering, so a focused control
  // under the mouse stays `Selected`.
  if (!IsInteractable()) return ControlState::Disabled;
  if (heldBy_) return pointerInside_ ? ControlState::Pressed : ControlState::Highlighted;
  if (HasFocus()) return ControlState::Selected;
  return pointerInside_ ? ControlState::Highlighted : ControlState::Normal;
}

}  // namespace zen
