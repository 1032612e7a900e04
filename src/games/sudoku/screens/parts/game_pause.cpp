/*
 * Pauses and resumes the active game, and does nothing if there is none or it has ended.
 */
#include "games/sudoku/screens/parts/game_pause.h"

#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"

namespace zen::Sudoku::GamePause {
namespace {

std::shared_ptr<GameSession> RunningGame() {
  const auto session = SudokuApplication::ActiveGameSession();
  return session && !session->IsGameEnded() ? session : nullptr;
}

}  // namespace

// Calls are not counted here, so a single End resumes the game however often Begin was called.
void Begin() {
  if (const auto game = RunningGame()) game->SetIsGamePaused(true);
}

void End() {
  const auto game = RunningGame();
  if (!game) return;
  game->SetIsGamePaused(false);
  // Resuming also asks for a redraw, if there is a controller.
  if (const auto controller = SudokuController::Instance()) controller->RequestUIUpdate();
}

}  // namespace zen::Sudoku::GamePause
