/*
 * Turns touches on nine digit keys into either a digit to enter or a lock on one digit, and hides
 * keys whose digit is complete. Each key reports twice over: its clicks arrive in NumberClicked
 * and its on/off changes in ToggleValueChanged, and lockedNumber_ decides what either one means.
 * New digit counts come in through ProccessNumberStates, which can end a lock;
 * SudokuManagerUndoUsed can bring that lock back.
 */
#include "games/sudoku/views/number_input_controller.h"

#include "games/sudoku/sudoku_sounds.h"
#include "ui/style/arrangement.h"

namespace zen::Sudoku {
namespace {

using style::Dp;

constexpr float kRoomForLocks = 60;

// At least nine rather than exactly nine, so a count of ten is still complete.
bool IsComplete(int count) { return count >= 9; }

}  // namespace

void NumberInputController::Build(Node& node) {
  const float gap = columns_ == 9 ? Dp(4) : Dp(6);
  node.Add<GridLayout>(GridStyle{.columns = columns_, .spacing = Vec2{gap}});
  auto& group = node.Add<ToggleGroup>();
  for (int digit = 1; digit <= 9; ++digit) {
    // The place stays while its key is hidden, and a touch beside the key still reaches it.
    Node& key = style::Sized(node.AddChild("place"), {.height = Dp(56), .minHeight = Dp(40), .flexibleHeight = 1})
                    .AddChild(fmt::format("digit/{}", digit));
    // Half the grid's gap on each side, so the touch areas of neighbouring keys meet in the
    // middle.
    key.Add<TouchArea>(Vec2{0}, Insets::All(gap / 2));
    auto& button = key.Add<VantorToggleButton>(digit);
    button.SetGroup(&group);
    button.onClick.Connect(*this, [this, digit] { NumberClicked(digit); });
    button.ValueChanged.Connect(*this, [this, digit](bool on) { ToggleValueChanged(digit, on); });
    numberButtons_[digit - 1] = button;
  }
}

void NumberInputController::SetNumberFirstInput(bool on) {
  using enum VantorToggleButton::Mode;
  numberFirstInput_ = on;
  // Button mode resets each key, which ends a lock. Repeating the call with true leaves a locked
  // key as it is.
  for (const auto& button : numberButtons_) button->SetBehaviourMode(on ? Toggle : Button);
  GetNode().Require<GridLayout>().SetPadding({.top = on ? kRoomForLocks : 0});
}

int NumberInputController::LockedNumber() const {
  // lockedNumber_ may be set while this gives 0, because a lock counts only in number-first mode
  // and while its key is shown.
  return numberFirstInput_ && lockedNumber_ != 0 && IsShown(lockedNumber_) ? lockedNumber_ : 0;
}

void NumberInputController::SetLockedState(int digit) const {
  if (digit != 0) ButtonOf(digit).ForceLockedState();
}

void NumberInputController::ResetUI() {
  if (lockedNumber_ != 0) ResetLockedNumber(Sound::Silent);
}

void NumberInputController::ProccessNumberStates(const DigitCounts& counts) {
  const DigitCounts before = std::exchange(numbersCount_, counts);
  for (int digit = 1; digit <= 9; ++digit) {
    const bool complete = IsComplete(counts[digit - 1]);
    // Only crossing nine matters: 8 to 9 raises the disappearance, 9 to 8 the appearance, and 9 to
    // 10 nothing.
    if (complete == IsComplete(before[digit - 1])) continue;
    (complete ? NumberHasDissapeared : NumberHasAppeared).Raise(digit);
    if (complete && digit == lockedNumber_) {
      unlockedWhenNumberDisappeared_ = true;
      ResetLockedNumber(Sound::Heard);
    }
  }
  ShowButtons();
}

void NumberInputController::SetNumberDisablingActive(bool active) {
  numberDisablingIsActive_ = active;
  ShowButtons();
}

void NumberInputController::PencilModeChanged(bool pencilEnabled) {
  SetNumberDisablingActive(!pencilEnabled);
  for (const auto& button : numberButtons_) button->ShowAsPencil(pencilEnabled);
  // In notes mode a complete digit can be locked. Leaving the mode hides its key, so the lock no
  // longer counts and is released here.
  if (!IsNumberLocked()) ResetUI();
}

void NumberInputController::SudokuManagerUndoUsed() {
  // The exchange uses the flag up, so a second undo does not lock the digit again.
  if (numberFirstInput_ && std::exchange(unlockedWhenNumberDisappeared_, false)) SetLockedState(previousLockedNumber_);
}

void NumberInputController::ShowButtons() const {
  for (int digit = 1; digit <= 9; ++digit) {
    SetButtonActive(digit, !numberDisablingIsActive_ || !IsComplete(numbersCount_[digit - 1]));
  }
}

void NumberInputController::NumberClicked(int digit) {
  if (!IsNumberLocked()) NumberEntered.Raise(digit);
  if (IsNumberLocked() && digit != lockedNumber_) ResetLockedNumber(Sound::Heard);
}

// When the lock moves from 3 to 5, key 3 going off is no unlock: either 5 is already the locked
// number or the group has a chosen key.
void NumberInputController::ToggleValueChanged(int digit, bool on) {
  if (on) {
    LockNumber(digit);
  } else if (digit == lockedNumber_ && !GetNode().Require<ToggleGroup>().Chosen()) {
    ResetLockedNumber(Sound::Heard);
  }
}

void NumberInputController::LockNumber(int digit) {
  lockedNumber_ = previousLockedNumber_ = digit;
  NumberLocked.Raise();
  PlaySound(Clips::toggleSoundEffect);
}

void NumberInputController::ResetLockedNumber(Sound sound) {
  // Needs a locked digit, since ButtonOf(0) would throw. The number is zeroed before the key is
  // reset, so the key's own switching off does not reach this method a second time.
  ButtonOf(std::exchange(lockedNumber_, 0)).ResetState();
  Unlocked.Raise();
  if (sound == Sound::Heard) PlaySound(Clips::resetSoundEffect);
}

}  // namespace zen::Sudoku
