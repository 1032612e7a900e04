#pragma once

/// Stops the active game's clock for a screen or an ad that covers the board. Both leave a game that has ended alone.
namespace zen::Sudoku::GamePause {

void Begin();
/// Also redraws the board. The pause goes on while another screen that holds one is on the stack.
void End();

/// Marks a screen that holds the pause until it closes.
class Holder {
 public:
  virtual ~Holder() = default;
  virtual bool HoldsPause() const { return true; }
};

}  // namespace zen::Sudoku::GamePause
