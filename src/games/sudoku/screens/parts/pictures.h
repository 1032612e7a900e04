#pragma once

#include "engine/core/date_time.h"
#include "engine/graphics/picture.h"
#include "games/sudoku/rules/game_difficulty.h"

namespace zen::Sudoku {

Picture DifficultySprite(GameDifficulty difficulty);

/// Counts months from the beginning of the calendar, so that two can be subtracted.
inline int MonthCount(DateTime date) { return date.Year() * 12 + date.Month(); }

namespace TrophyContainer {

/// The trophy of the date's month, from a cycle of twelve.
Picture GetTrophySprite(DateTime date);

}  // namespace TrophyContainer
}  // namespace zen::Sudoku
