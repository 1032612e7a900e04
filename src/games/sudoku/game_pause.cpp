/*
 * Sets and clears the pause flag of the active game, as long as that game has not ended.
 */
#include "games/sudoku/game_pause.h"

#include <algorithm>

#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"

namespace zen::Sudoku::GamePause {
namespace {

std::shared_ptr<GameSession> RunningGame() {
  const auto session = SudokuApplication::ActiveGameSession();
  return session && !session->IsGameEnded() ? session : nullptr;
}

bool IsHeld() {
  return std::ranges::any_of(SudokuApplication::Navigation()->Stack(), [](const auto& screen) {
    const auto* holder = dynamic_cast<const Holder*>(screen.Get());
    return holder && holder->HoldsPause();
  });
}

}  // namespace

void Begin() {
  if (const auto game = RunningGame()) game->SetIsGamePaused(true);
}

void End() {
  const auto game = RunningGame();
  // Every screen still on the stack counts, so a Holder that is closing must be off it, or answer
  // false, before the pause can end.
  if (!game || IsHeld()) return;
  game->SetIsGamePaused(false);
  if (const auto controller = SudokuController::Instance()) controller->RequestUIUpdate();
}

}  // namespace zen::Sudoku::GamePause
