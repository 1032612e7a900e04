#pragma once

#include "engine/core/date_time.h"
#include "games/sudoku/rules/game_difficulty.h"

namespace zen::Sudoku {

struct LevelId {
  GameDifficulty difficulty = GameDifficulty::Easy;
  int index = 0;

  /// Whether such a level ships.
  bool Exists() const { return IsKnown(difficulty) && index >= 0 && index < LevelsInfo::LevelCount(difficulty); }
  bool operator==(const LevelId&) const = default;
};

/// Levels are played in order, and wrap around. Before the first stands -1.
LevelId LevelAfter(LevelId last);

/// The same on every device.
LevelId DailyLevel(DateTime day);

}  // namespace zen::Sudoku
