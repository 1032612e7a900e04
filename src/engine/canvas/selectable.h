#pragma once

#include <optional>

#include "engine/canvas/keyboard_focus.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

/// `Highlighted` is under the mouse, or held by a finger that has slid off. `Selected` is the one pressed last.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class Pace { Animated, Instant };

/// The base of the controls. It has no look: whoever gives it one follows `StateChanged`.
class Selectable : public Component, public PressHandler, public HoverHandler, public KeyHandler {
 public:
  /// Its own flag.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Its own flag is set, and no fade group forbids it.
  bool IsInteractable() const override;

  ControlState State() const { return state_; }
  /// Makes the transition, if one is due.
  void RefreshState();
  /// Also raised, as instant, when the control is enabled and when its state is cleared.
  Signal<ControlState, Pace> StateChanged;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnFocusLost() override { RefreshState(); }

 protected:
  virtual void OnStateTransition(ControlState state, Pace pace) { StateChanged.Raise(state, pace); }
  /// Forgets the pointer and the selection. Called when the control is disabled.
  virtual void InstantClearState();

  void OnEnable() override;
  void OnDisable() override { InstantClearState(); }
  bool HasFocus() const;
  void DropFocus() const;

 private:
  ControlState DueState() const;

  ControlState state_ = ControlState::Normal;
  bool interactable_ = true;
  std::optional<int> heldBy_;
  bool pointerInside_ = false;
};

}  // namespace zen
