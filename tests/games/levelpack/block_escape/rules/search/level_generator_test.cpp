#include "games/levelpack/block_escape/rules/search/level_generator.h"

#include <gtest/gtest.h>

#include "engine/core/jobs.h"
#include "games/levelpack/block_escape/rules/search/level_solver.h"
#include "support/engine/engine_test.h"

namespace zen::block_escape {
namespace {

class LevelGeneratorTest : public EngineTest {
 protected:
  Board Generate(std::uint64_t seed, int target, int iterations) {
    const auto job =
        Slot<Jobs>().Start(*this, &GenerateLevel, LevelCreatorSettings::GenItem{}, Random(seed), target, iterations);
    RunFrames(1, std::chrono::minutes(1));
    EXPECT_TRUE(job.IsDone());
    return job.Result();
  }
};

/// Plays the moves on a copy; false at the first that the board refuses.
bool Replays(const Board& board) {
  Board copy = board.Copy();
  for (const auto& move : board.movesMade) {
    try {
      copy.MoveBlockTo(move.blockId, move.pos.x, move.pos.y);
    } catch (const BoardError&) {
      return false;
    }
  }
  return copy.blocks[0].First().x == 4;
}

TEST_F(LevelGeneratorTest, WithoutStepsTheResultIsTheStartingBoardAndItsOneMove) {
  const Board board = Generate(1, 6, 0);
  ASSERT_EQ(board.blocks.size(), 1u);
  EXPECT_EQ(board.blocks[0].First(), (Pos{0, 3}));
  ASSERT_EQ(board.movesMade.size(), 1u);
  EXPECT_EQ(board.movesMade[0].pos, (Pos{4, 3}));
}

TEST_F(LevelGeneratorTest, TheBestBoardIsAdvancedToLeaveExactlyTheTarget) {
  // The same seed makes the same board.
  const Board board = Generate(7, 6, 3000);
  EXPECT_EQ(board.movesMade.size(), 6u);
  EXPECT_TRUE(Replays(board));
  Board again = Generate(7, 6, 3000);
  Board same = board.Copy();
  EXPECT_EQ(again.GetBoardState(), same.GetBoardState());

  // What is left is still the shortest way from where the board now stands.
  Board solved = board.Copy();
  LevelSolver solver(solved, 20);
  solver.Run({});
  EXPECT_EQ(solved.movesMade.size(), 6u);
}

TEST_F(LevelGeneratorTest, MutationsKeepBlockZeroInItsPlaceAndOffTheTargetRow) {
  LevelGenerator generator({}, Random(3), 8, 0);
  Board board = LevelGenerator::CreateStartingBoard();
  for (int step = 0; step < 400; ++step) {
    const int before = board.blocks[0].First().x;
    board = generator.MutateBoard(board);
    const int after = board.blocks[0].First().x;
    EXPECT_LE(std::abs(after - before), 1);
    EXPECT_LE(after, 1);
    EXPECT_EQ(board.blocks[0].blockId, "0");
    for (std::size_t b = 1; b < board.blocks.size(); ++b) {
      EXPECT_FALSE(!board.blocks[b].isVertical && board.blocks[b].First().y == LevelGenerator::TargetBlockRow);
      EXPECT_GE(board.blocks[b].blockSize, 2);
      EXPECT_LE(board.blocks[b].blockSize, 3);
    }
  }
}

/// Asks its job to stop at a given progress report: the generator reports once at the start of each step.
class StopAtStep : public detail::ProgressSink {
 public:
  explicit StopAtStep(int step) : step_(step) {}
  void Report(JobId, float) override {
    if (++reports_ == step_) stop_.request_stop();
  }
  std::stop_token Token() const { return stop_.get_token(); }

 private:
  int step_;
  int reports_ = 0;
  std::stop_source stop_;
};

Board RunStoppedAt(int step, int iterations) {
  const auto sink = std::make_shared<StopAtStep>(step);
  const JobContext job(1, sink->Token(), sink, std::make_shared<std::atomic<JobId>>(1));
  LevelGenerator generator({}, Random(5), 12, iterations);
  // The two runs compared must score their boards alike, however long each search takes on a busy machine.
  generator.TimeSolvesBy([] { return 0.0; });
  generator.Run(job);
  return generator.GetBestBoard().Copy();
}

TEST(LevelGeneratorStopTest, AStopDuringASolveDropsTheCandidate) {
  // Stopped while solving the candidate of step 40, it ends as if it had been given 39 steps.
  Board stopped = RunStoppedAt(40, 1000);
  Board shorter = RunStoppedAt(0, 39);
  EXPECT_EQ(stopped.GetBoardState(), shorter.GetBoardState());
  EXPECT_EQ(stopped.movesMade.size(), shorter.movesMade.size());
  EXPECT_TRUE(Replays(stopped));
}

}  // namespace
}  // namespace zen::block_escape
