/*
 * Runs the search for the fewest moves that bring block 0 to column 4, where its two cells touch
 * the right edge. The solver works on the board it is given, leaves the solution in that board's
 * move list and puts the blocks back. No moves in the list means no solution was found, whether
 * the depth was too small, the board was turned away beforehand or the search was stopped.
 */
#include "games/levelpack/block_escape/rules/search/level_solver.h"

#include <gtest/gtest.h>

#include "engine/core/jobs.h"
#include "support/engine/engine_test.h"

namespace zen::block_escape {
namespace {

struct Placed {
  int x, y, size;
  bool vertical;
};

Board MakeBoard(std::initializer_list<Placed> blocks) {
  Board board;
  board.Initialize(6);
  for (const Placed& block : blocks) board.AddBlock(block.x, block.y, block.size, block.vertical);
  return board;
}

// Turns the moves into pairs, which compare and print without further help.
std::vector<std::pair<std::string, Pos>> MovesOf(const Board& board) {
  std::vector<std::pair<std::string, Pos>> moves;
  for (const auto& move : board.movesMade) moves.emplace_back(move.blockId, move.pos);
  return moves;
}

using Moves = std::vector<std::pair<std::string, Pos>>;

TEST(LevelSolverTest, AFreeWayOutIsOneMove) {
  Board board = MakeBoard({{1, 3, 2, false}, {0, 0, 3, true}});
  LevelSolver solver(board, 5);
  solver.Run({});
  // A slide of several cells is one move: the target goes from column 1 to 4 at once.
  EXPECT_EQ(MovesOf(board), (Moves{{"0", {4, 3}}}));
}

TEST(LevelSolverTest, TheShortestSolutionIsFoundAndTheBoardLeftAsItWas) {
  // Block 1 stands in the way in column 3 and can only leave downwards once block 2 below it steps aside.
  Board board = MakeBoard({{0, 3, 2, false}, {3, 2, 2, true}, {2, 1, 2, false}, {4, 0, 2, false}});
  const std::string start = board.GetBoardState();
  LevelSolver solver(board, 10);
  solver.Run({});
  // Block 1 covers rows 2 and 3; at row 4 it covers rows 4 and 5, which frees row 3 in a single
  // move.
  EXPECT_EQ(MovesOf(board), (Moves{{"1", {3, 4}}, {"0", {4, 3}}}));
  EXPECT_EQ(board.GetBoardState(), start);
  EXPECT_GE(solver.SolvedTime(), 0);

  // Up is barred: it must go down a cell, after block 2 leaves row 1.
  Board barred = MakeBoard({{0, 3, 2, false}, {3, 2, 2, true}, {2, 1, 2, false}, {3, 4, 2, true}});
  LevelSolver second(barred, 10);
  second.Run({});
  // Block 2 shifts to columns 1 and 2 and frees (3, 1). Block 1 can then cover rows 1 and 2, which
  // opens row 3 for the target.
  EXPECT_EQ(MovesOf(barred), (Moves{{"2", {1, 1}}, {"1", {3, 1}}, {"0", {4, 3}}}));
}

TEST(LevelSolverTest, NoSolutionWithinTheDepthLeavesNoMoves) {
  // This board needs three moves, so a depth of 1 cannot reach the solution. A negative depth must
  // also end quietly.
  Board board = MakeBoard({{0, 3, 2, false}, {3, 2, 2, true}, {2, 1, 2, false}, {3, 4, 2, true}});
  LevelSolver shallow(board, 1);
  shallow.Run({});
  EXPECT_TRUE(board.movesMade.empty());
  LevelSolver negative(board, -1);
  negative.Run({});
  EXPECT_TRUE(board.movesMade.empty());
}

TEST(LevelSolverTest, TheMarkerPassTurnsAwayABlockThatAlwaysCoversTheRow) {
  // However it slides, a vertical block of 4 in column 5 covers rows 2 and 3.
  Board board = MakeBoard({{0, 3, 2, false}, {5, 0, 4, true}});
  // In six rows a block of 4 can start only at rows 0 to 2, and each of these covers row 3, the
  // target's row.
  EXPECT_FALSE(LevelSolver::CheckSolvable(board));
  LevelSolver solver(board, 20);
  solver.Run({});
  EXPECT_TRUE(board.movesMade.empty());
  EXPECT_EQ(solver.SolvedTime(), 0);

  // A block of 3 fits into rows 0 to 2 and so can leave row 3 free.
  Board open = MakeBoard({{0, 3, 2, false}, {5, 0, 3, true}});
  EXPECT_TRUE(LevelSolver::CheckSolvable(open));
}

TEST(LevelSolverTest, AStoppedSearchEndsWithoutASolution) {
  Board board = MakeBoard({{0, 3, 2, false}, {3, 2, 2, true}, {2, 1, 2, false}, {3, 4, 2, true}});
  std::stop_source stop;
  // The stop is asked for before the run. The board can be solved in three moves within this
  // depth, so the empty list comes from the stop.
  stop.request_stop();
  LevelSolver solver(board, 10);
  solver.Run(stop.get_token());
  EXPECT_TRUE(board.movesMade.empty());
}

using SolverJobTest = EngineTest;

TEST_F(SolverJobTest, AsAJobItSolvesItsOwnCopy) {
  Board board = MakeBoard({{0, 3, 2, false}, {3, 2, 2, true}, {2, 1, 2, false}, {3, 4, 2, true}});
  const auto job = Slot<Jobs>().Start(*this, &SolveBoard, board.Copy(), 10, WallMilliseconds);
  RunFrames();
  ASSERT_TRUE(job.IsDone());
  EXPECT_EQ(job.Result().moves.size(), 3u);
  // The moves come back in the job's result; the caller's board is untouched because the job was
  // given a copy.
  EXPECT_TRUE(board.movesMade.empty());
}

}  // namespace
}  // namespace zen::block_escape
