#pragma once

#include "games/sudoku/model/game_session.h"
#include "games/sudoku/model/game_settings.h"
#include "ui/style/buttons.h"

namespace zen::Sudoku {

/// The row over the board: the difficulty or the day, the mistakes, the clock and the pause button.
class StatusLine {
 public:
  StatusLine() = default;
  StatusLine(Node& row, style::Action pause);

  /// The mistakes, and which readings show.
  void UpdateUI(const GameSession& session, const GameSettings& settings) const;
  void UpdateTimeUI(const GameSession& session) const;
  void UpdateModeUI(const GameSession& session) const;

 private:
  Ref<Label> modeLabel_, mistakesLabel_, timeLabel_;
};

}  // namespace zen::Sudoku
