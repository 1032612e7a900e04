#pragma once

#include <span>

#include "games/sudoku/rules/data_game.h"

/// Plain logic over the 81 cells of a board. Only right digits count: a wrong one neither fills a cell nor rules
/// anything out.
namespace zen::Sudoku::SudokuSolver {

inline constexpr int kNoCell = -1;

/// The first cell that a single candidate decides, else a hidden single, else a naked pair; else `kNoCell`.
int Solve(std::span<const DataBlock> blocks);
/// The same for a level as it was read: its editable cells count as empty, and the others as solved.
int Solve(const DataGame& level);
/// Whether `Solve` finds every cell of the level in turn.
bool CanSolve(const DataGame& level);

/// The notes of every cell that is not solved become its candidates.
void FillPossibleNumbers(std::span<DataBlock> blocks);

}  // namespace zen::Sudoku::SudokuSolver
