#pragma once

#include "games/sudoku/model/game_session.h"

// The screens that open over a game in play.
namespace zen::Sudoku {

/// On the session's day, or else on today.
void OpenCalendar(const GameSession& session);
void OpenNewGame();
void OpenMenu();
void ShowNoConnection();

}  // namespace zen::Sudoku
