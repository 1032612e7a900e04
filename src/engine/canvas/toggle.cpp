/*
 * Switches toggles and keeps a group to one that is on. Clicks and setters meet in Switch, which
 * changes the state first, then switches the others off, and only then raises the signals.
 */
#include "engine/canvas/toggle.h"

#include <algorithm>
#include <utility>

namespace zen {

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving first keeps a toggle that rejoins its own group from being listed twice.
  if (group_) std::erase(group_->toggles_, this);
  group_ = group;
  if (!group) return;
  std::erase(group->toggles_, nullptr);
  group->toggles_.emplace_back(this);
  if (on_) SwitchOthersOff(Pace::Animated);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool heldOn = on_ && group_ && !group_->allowSwitchOff_;
  if (IsInteractable() && !heldOn) SetOn(!on_);
}

void Toggle::Switch(bool on, Pace pace) {
  if (std::exchange(on_, on) == on) return;
  if (on) SwitchOthersOff(pace);
  // A listener of another toggle may have switched this one back, which has then been announced.
  if (on_ != on) return;
  Switched.Raise(on, pace);
  if (pace == Pace::Animated) ValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(Pace pace) {
  if (!group_) return;
  // Walks a copy, since listeners may change the group meanwhile, and stops switching once this
  // toggle is itself off.
  for (const auto& other : std::vector(group_->toggles_)) {
    if (on_ && other && other != this) other->Switch(false, pace);
  }
}

Toggle* ToggleGroup::Chosen() const {
  const auto chosen = std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->IsOn(); });
  return chosen == toggles_.end() ? nullptr : chosen->Get();
}

}  // namespace zen
