#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/ring.h"
#include "games/sudoku/themes/color_states.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::Sudoku {

/// The padlock over a locked digit.
class NumberLockIcon : public Component {
 public:
  void ToggleLock(bool on) const;

 private:
  void Build(Node& node) override;
};

/// A key of the pad. A tap acts as a button's does; in toggle mode a hold fills a ring, and then switches the key on,
/// which locks its digit until the next touch.
class VantorToggleButton : public Vantor::UI::VantorToggle {
 public:
  enum class Mode { Button, Toggle };

  explicit VantorToggleButton(int digit) : digit_(digit) {}

  Mode BehaviourMode() const { return mode_; }
  void SetBehaviourMode(Mode mode);
  void ResetState();
  void ForceLockedState();
  /// The lighter look of notes mode.
  void ShowAsPencil(bool pencil) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// The release has done all there is to do.
  void OnPointerClick(const PointerEvent&) override {}

 private:
  void Build(Node& node) override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnSwitched(bool on);
  void SetFill(float amount);
  void ShowPress(ControlState state, Pace pace) const;

  int digit_;
  Mode mode_ = Mode::Button;
  float fillAmount_ = 0;
  bool pressed_ = false;
  /// This press is a hold or has unlocked the key, so its release is no tap.
  bool spent_ = false;
  Ref<Label> label_;
  Ref<SudokuColorStates> labelColors_;
  Ref<Ring> radialMask_;
  Ref<NumberLockIcon> lockIcon_;
};

}  // namespace zen::Sudoku
