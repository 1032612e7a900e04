#pragma once

#include <optional>

#include "engine/core/task.h"
#include "games/sudoku/rules/data_game.h"
#include "games/sudoku/rules/level_choice.h"

namespace zen::Sudoku {

/// Makes each level a JSON resource, such as "Easy/Level_0". They ship as one line each of
/// "sudoku/levels/<difficulty>.txt", and a level's JSON is made only when it is asked for.
void ProvideLevelResources();

/// Prepared for play. None, with an error in the log, when the level is missing or unreadable.
std::optional<DataGame> ReadLevel(LevelId level);

/// The last plain level that was started at that difficulty; its index is -1 before the first.
LevelId LastLoadedLevel(GameDifficulty difficulty);
void SetLastLoadedLevel(LevelId level);

namespace SudokuSolver {
/// A developer's check: tries the solver on every level, one to a frame, and logs how it fared.
Task<> SolveAllAsync();
}  // namespace SudokuSolver

}  // namespace zen::Sudoku
