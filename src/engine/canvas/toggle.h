#pragma once

#include <vector>

#include "engine/canvas/selectable.h"

namespace zen {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable {
 public:
  Toggle() = default;
  explicit Toggle(bool on) : on_(on) {}

  bool IsOn() const { return on_; }
  void SetOn(bool on) { Switch(on, Pace::Animated); }
  /// Raises no `ValueChanged`, here or in its group.
  void SetOnSilently(bool on) { Switch(on, Pace::Instant); }
  /// Null leaves the group.
  void SetGroup(ToggleGroup* group);

  Signal<bool> ValueChanged;
  /// For the look: raised by every change, the silent ones as instant.
  Signal<bool, Pace> Switched;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Switch(bool on, Pace pace);
  void SwitchOthersOff(Pace pace);

  bool on_ = false;
  Ref<ToggleGroup> group_;
};

/// Of the toggles that have joined it, at most one is on.
class ToggleGroup : public Component {
 public:
  /// The one that is on, or null.
  Toggle* Chosen() const;
  /// Whether a click may switch the chosen one off. Code always may.
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace zen
