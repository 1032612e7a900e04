/*
 * Checks the Sudoku solver on hand-made boards, where a single cell can be deduced, and on whole
 * levels read from resources. The board tests compare the returned cell and then the log line that
 * names the technique, because a right cell found by another technique would otherwise pass. The
 * log level therefore has to be set before solving. The last test runs the asynchronous checker
 * over every difficulty and judges it by its log alone.
 */
#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/system/resources.h"
#include "games/sudoku/model/levels.h"
#include "games/sudoku/rules/sudoku_solver.h"
#include "platform/core/logs.h"
#include "support/platform/platform_test.h"

namespace zen::Sudoku {
namespace {

using namespace SudokuSolver;
using SudokuSolverTest = PlatformTest;

/// A board that is empty but for those digits, by cell.
std::vector<DataBlock> BoardWith(std::initializer_list<std::pair<int, int>> digits) {
  std::vector<DataBlock> blocks(TotalBlocksCount);
  // A digit counts as right when num equals andNum, so both are set; blank cells keep their
  // defaults.
  for (const auto [cell, digit] : digits) blocks[cell] = {.num = digit, .andNum = digit};
  return blocks;
}

TEST_F(SudokuSolverTest, EachTechniqueFindsItsCell) {
  Logs::SetLogLevel(LogLevel::Info);
  EXPECT_EQ(Solve(BoardWith({})), kNoCell);

  // Cell 8 sees 2 to 6 in its row, 7 in its box, and 8 and 9 in its column, so only 1 is left. The
  // log gives the column before the row.
  EXPECT_EQ(Solve(BoardWith({{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {16, 7}, {44, 8}, {80, 9}})), 8);
  EXPECT_TRUE(Logged("LIGHT Exclude search success: 1 (8, 0)"));

  // The fives close rows 1 and 2 and columns 1 and 2 of the first box, which leaves cell 0 as the
  // only place for a 5.
  EXPECT_EQ(Solve(BoardWith({{12, 5}, {24, 5}, {28, 5}, {56, 5}})), 0);
  EXPECT_TRUE(Logged("MEDIUM Block search success: 1 (0, 0)"));

  // The first two cells are left with 1 and 2, and the fourth with 1 and 3.
  const auto pair = BoardWith({{2, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 3}, {19, 4}, {20, 6}, {30, 2}, {57, 4}, {66, 6}});
  // Cells 0 and 1 use up 1 and 2 between them, so cell 3 loses its 1 and must be 3.
  EXPECT_EQ(Solve(pair), 3);
  EXPECT_TRUE(Logged("HARD Fast Row search success: 1 (3, 0)"));
}

TEST_F(SudokuSolverTest, OnlyRightDigitsRuleCandidatesOut) {
  auto blocks = BoardWith({{1, 2}, {10, 3}, {72, 4}, {40, 5}});
  // A wrong 9 in cell 0's row: it must not remove 9 from cell 0, and its own cell still gets
  // candidates, all but the 2 in its row.
  blocks[8] = {.num = 9, .andNum = 6};
  blocks[1].hintNum[6] = true;
  FillPossibleNumbers(blocks);
  EXPECT_EQ(blocks[0].hintNum, (Notes{true, false, false, false, true, true, true, true, true}));
  EXPECT_EQ(std::ranges::count(blocks[8].hintNum, true), 8);
  // A cell with a right digit is passed over, so the note set by hand stays its only one.
  EXPECT_EQ(std::ranges::count(blocks[1].hintNum, true), 1);
}

TEST_F(SudokuSolverTest, ItSolvesAMediumLevelAndNotAnExpertOne) {
  ProvideLevelResources();
  EXPECT_TRUE(CanSolve(ReadLevel({GameDifficulty::Medium, 0}).value()));
  EXPECT_FALSE(CanSolve(ReadLevel({GameDifficulty::Expert, 0}).value()));
}

TEST_F(SudokuSolverTest, TheLevelCheckerSkipsWhatIsMissingAndReportsTheRest) {
  Logs::SetLogLevel(LogLevel::Warning);
  ProvideLevelResources();
  auto& resources = Slot<Resources>();
  const auto hard = resources.ReadJson("Expert/Level_0"), easy = resources.ReadJson("Easy/Level_0");
  for (const GameDifficulty difficulty : kDifficulties) {
    // Only level 0 exists for each difficulty; other names give nullopt, which the checker has to
    // skip. The capture is by value because difficulty ends with its loop pass.
    resources.Provide(EnumName(difficulty) + "/Level_", [=](std::string_view name) {
      return name.starts_with("0") ? (difficulty == GameDifficulty::Easy ? easy : hard) : std::nullopt;
    });
  }
  const Task<> check = SolveAllAsync();
  RunFor(1s);
  EXPECT_TRUE(check.IsDone());
  EXPECT_EQ(CountLogged("Solved: "), 4);
  EXPECT_FALSE(Logged("Failed to solve Easy"));
  EXPECT_TRUE(Logged("Failed to solve Expert: 0"));
}

}  // namespace
}  // namespace zen::Sudoku
