#pragma once

/// For a screen that stops the clock while it covers the board. Both leave a game that has ended alone.
namespace zen::Sudoku::GamePause {

void Begin();
/// Also redraws the board.
void End();

}  // namespace zen::Sudoku::GamePause
