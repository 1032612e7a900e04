#pragma once

#include <memory>

#include "engine/core/task.h"
#include "games/sudoku/model/game_session.h"

namespace zen::Sudoku {

/// Ends the session, and enters its result in the statistics or the daily progress.
void RecordGameEnd(GameSession& session, bool won);

/// Logs the win. Completes after the interstitial that may come before the win screen.
Task<> ReportWin(const GameSession& session);
void ShowWin(const GameSession& session);
/// Offers a second chance when a video is ready, and else only the way home.
void ShowLoss(std::shared_ptr<GameSession> session);

}  // namespace zen::Sudoku
