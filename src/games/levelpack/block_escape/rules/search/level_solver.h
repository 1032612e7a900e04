#pragma once

#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/job_context.h"
#include "games/levelpack/block_escape/rules/search/board.h"

namespace zen::block_escape {

/// Tells a moment in milliseconds, for the time that a search takes.
using MillisecondClock = double (*)();
/// The wall clock's, which the solver times its search by.
double WallMilliseconds();

/// Finds a short solution of a board: a cheap marker pass turns many unsolvable boards away, then an
/// iterative-deepening search over block moves runs until block 0 sees the exit. It runs on the caller's thread (a
/// job's) and ends early when the stop token asks.
class LevelSolver {
 public:
  /// The board stays the caller's; nobody else may touch it while `Run` works.
  LevelSolver(Board& board, int maxNumberOfMoves, MillisecondClock clock = WallMilliseconds)
      : originalBoard_(board), maxNumberOfMoves_(maxNumberOfMoves), clock_(clock) {}

  /// Afterwards the board's `movesMade` holds the solution in playing order, the escape of block 0 last, or nothing
  /// when none was found; its blocks stand where they stood.
  void Run(std::stop_token stop);
  /// Milliseconds that the search took; 0 when the marker pass turned the board away.
  double SolvedTime() const { return solvedTime_; }

  /// Whether block 0 sees the right edge of the board.
  static bool CheckEscape(const Board& board);
  /// False when some block keeps covering a cell between block 0 and the exit however it slides. Only a generator
  /// should trust this: it also turns away some solvable boards.
  static bool CheckSolvable(Board& board);

 private:
  bool TrySolveBoard(Board& board);
  bool DFS(Board& board, int lastMovedBlock, int depth, int maxDepth);
  static int CountEmptyCells(const Board& board, int xStart, int yStart, int xInc, int yInc, bool isVertical);

  Board& originalBoard_;
  int maxNumberOfMoves_;
  MillisecondClock clock_;
  double solvedTime_ = 0;
  std::stop_token stop_;
  /// State text to the depth still open below it when it was last searched.
  std::unordered_map<std::string, int> visited_;
};

/// What a solver job brings back: the moves in playing order, the escape last, or none.
struct Solution {
  std::vector<Board::Move> moves;
  double solvedTime = 0;
};

/// The solver as a job of its own, on its own copy of the board. A stopped search brings no moves.
Solution SolveBoard(JobContext& job, Board board, int maxNumberOfMoves, MillisecondClock clock = WallMilliseconds);

}  // namespace zen::block_escape
