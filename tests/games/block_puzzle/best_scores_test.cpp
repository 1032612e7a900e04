#include "games/block_puzzle/rules/best_scores.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "games/block_puzzle/block_puzzle_test.h"

namespace zen::BlockPuzzle {
namespace {

using namespace std::chrono;

class BestScoresTest : public BlockPuzzleTest {
 protected:
  static void SetDay(year_month_day day, hours at = 10h) { Slot<Clock>().MakeVirtual(sys_days(day) + at); }

  /// A start of the app on that day, after a game that scored `score` on the day before.
  std::vector<std::int64_t> BestsAfter(year_month_day played, year_month_day started, std::int64_t score) {
    SetDay(played);
    ResetScoresForPeriods(stats_, user_);
    CheckScoreAndSave(stats_, score);
    user_.MaxScore = std::max(user_.MaxScore, score);
    SetDay(started);
    ResetScoresForPeriods(stats_, user_);
    std::vector<std::int64_t> bests;
    for (const ScoreInfo& info : GetScoresSorted(stats_)) bests.push_back(info.Score);
    return bests;
  }

  UserStats stats_;
  UserData user_;
};

TEST_F(BestScoresTest, EachPeriodKeepsItsBestUntilItEnds) {
  // 2026-03-11 is a Wednesday.
  EXPECT_EQ(BestsAfter(2026y / 3 / 11, 2026y / 3 / 11, 40), (std::vector<std::int64_t>{40, 40, 40, 40, 40}));
  EXPECT_EQ(BestsAfter(2026y / 3 / 11, 2026y / 3 / 12, 30), (std::vector<std::int64_t>{0, 40, 40, 40, 40}));
  // A week in which the app was never started on its Monday still ends.
  EXPECT_EQ(BestsAfter(2026y / 3 / 12, 2026y / 3 / 17, 10), (std::vector<std::int64_t>{0, 0, 40, 40, 40}));
  EXPECT_EQ(BestsAfter(2026y / 3 / 17, 2026y / 4 / 2, 50), (std::vector<std::int64_t>{0, 0, 0, 50, 50}));
  // The same month a year on is another month.
  EXPECT_EQ(BestsAfter(2026y / 4 / 2, 2027y / 4 / 2, 20), (std::vector<std::int64_t>{0, 0, 0, 0, 50}));
}

TEST_F(BestScoresTest, ATieLeavesTheDateAndTwoStartsInOneWeekResetItOnce) {
  SetDay(2026y / 3 / 16);  // a Monday
  ResetScoresForPeriods(stats_, user_);
  CheckScoreAndSave(stats_, 70);
  const DateTime set = stats_.BestScoreToday.ScoreDate;
  Slot<Clock>().MakeVirtual(sys_days(2026y / 3 / 16) + 11h);
  CheckScoreAndSave(stats_, 70);
  EXPECT_EQ(stats_.BestScoreToday.ScoreDate, set);
  ResetScoresForPeriods(stats_, user_);
  EXPECT_EQ(stats_.BestScoreThisWeek.Score, 70);
  EXPECT_EQ(stats_.BestScoreEver.Score, 0) << "the best ever follows the player's record";
}

}  // namespace
}  // namespace zen::BlockPuzzle
