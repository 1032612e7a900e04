#pragma once

#include "games/sudoku/model/game_session.h"

namespace zen::Sudoku {

/// A day's game can be solved while the day still counts as in progress: the app ended before the win was recorded.
inline bool IsAsGoodAsWon(const GameSession& session) { return session.GameProgress() > 0.99f; }

}  // namespace zen::Sudoku
