#pragma once

#include <array>

#include "engine/canvas/grid_layout.h"
#include "games/sudoku/rules/moves.h"
#include "games/sudoku/views/vantor_toggle_button.h"

namespace zen::Sudoku {

/// The number pad: nine keys in a grid. It hides the digits that are complete, and in number-first mode keeps the
/// digit that a hold has locked.
class NumberInputController : public Component {
 public:
  explicit NumberInputController(int columns) : columns_(columns) {}

  void SetNumberFirstInput(bool on);
  /// 0 for none.
  int LockedNumber() const;
  bool IsNumberLocked() const { return LockedNumber() != 0; }
  /// Does nothing for 0.
  void SetLockedState(int digit) const;
  /// Releases a lock silently.
  void ResetUI();

  void ProccessNumberStates(const DigitCounts& counts);
  /// Whether complete digits are hidden.
  void SetNumberDisablingActive(bool active);
  /// In notes mode complete digits show too.
  void PencilModeChanged(bool pencilEnabled);
  /// Takes up again a lock that ended because its digit was complete.
  void SudokuManagerUndoUsed();

  /// A digit is to go into the selected cell.
  Signal<int> NumberEntered;
  Signal<> NumberLocked, Unlocked;
  Signal<int> NumberHasAppeared, NumberHasDissapeared;

 private:
  enum class Sound { Silent, Heard };

  void Build(Node& node) override;
  VantorToggleButton& ButtonOf(int digit) const { return *numberButtons_.at(digit - 1); }
  bool IsShown(int digit) const { return ButtonOf(digit).GetNode().IsActiveSelf(); }
  void SetButtonActive(int digit, bool shown) const { ButtonOf(digit).GetNode().SetActive(shown); }
  void ShowButtons() const;
  void NumberClicked(int digit);
  void ToggleValueChanged(int digit, bool on);
  void LockNumber(int digit);
  void ResetLockedNumber(Sound sound);

  int columns_;
  std::array<Ref<VantorToggleButton>, 9> numberButtons_;
  DigitCounts numbersCount_{};
  int lockedNumber_ = 0, previousLockedNumber_ = 0;
  bool numberFirstInput_ = false;
  bool numberDisablingIsActive_ = true;
  bool unlockedWhenNumberDisappeared_ = false;
};

}  // namespace zen::Sudoku
