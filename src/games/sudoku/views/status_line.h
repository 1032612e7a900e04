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

  void Show(const GameSession& session, const GameSettings& settings) const;

 private:
  Ref<Label> modeLabel_, mistakesLabel_, timeLabel_;
};

}  // namespace zen::Sudoku
