#pragma once

#include <utility>

#include "engine/canvas/toggle.h"

namespace zen::Vantor::UI {

/// A toggle that tells its look whether it can be used.
class VantorToggle : public Toggle {
 public:
  using Toggle::Toggle;

  /// Also raised, with true, when the toggle is first enabled.
  Signal<bool> onSetInteractable;
  /// The player, and no code, has just used it.
  Signal<> onClick;

  void OnPointerClick(const PointerEvent& event) override {
    if (!IsInteractable()) return;
    Toggle::OnPointerClick(event);
    onClick.Raise();
  }

 protected:
  void OnStateTransition(ControlState state, Pace pace) override {
    Toggle::OnStateTransition(state, pace);
    const bool enabled = state != ControlState::Disabled;
    if (!std::exchange(previouslyEnabled_, enabled) || !enabled) onSetInteractable.Raise(enabled);
  }

 private:
  bool previouslyEnabled_ = false;
};

}  // namespace zen::Vantor::UI
