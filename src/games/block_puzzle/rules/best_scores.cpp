/*
 * Keeps the best scores of five periods, raising them with new results and clearing those whose
 * UTC period is over. ResetScoresForPeriods has to run before CheckScoreAndSave in a new period:
 * otherwise yesterday's 500 would keep today's 300 from being recorded.
 */
#include "games/block_puzzle/rules/best_scores.h"

namespace zen::BlockPuzzle {
namespace {

void CheckAndSave(std::int64_t score, ScoreInfo& info) {
  if (info.Score >= score) return;
  info.Score = score;
  info.ScoreDate = DateTime::UtcNow();
}

/// The midnight that began the Monday of that day's week.
DateTime MondayOf(DateTime day) { return day.Date().AddDays(-((day.DayOfWeek() + 6) % 7)); }

}  // namespace

void CheckScoreAndSave(UserStats& stats, std::int64_t score) {
  for (ScoreInfo* info : {&stats.BestScoreToday, &stats.BestScoreThisWeek, &stats.BestScoreThisMonth,
                          &stats.BestScoreThisYear, &stats.BestScoreEver})
    CheckAndSave(score, *info);
}

std::vector<ScoreInfo> GetScoresSorted(const UserStats& stats) {
  return {stats.BestScoreToday, stats.BestScoreThisWeek, stats.BestScoreThisMonth, stats.BestScoreThisYear,
          stats.BestScoreEver};
}

void ResetScore(ScoreInfo& info) {
  info.Score = 0;
  // The stamp places the cleared record in the current period, so further resets within it leave
  // the record alone.
  info.ScoreDate = DateTime::UtcNow();
}

void ResetScoresForPeriods(UserStats& stats, const UserData& user) {
  const DateTime now = DateTime::UtcNow();
  if (now.Date() != stats.BestScoreToday.ScoreDate.ToUtc().Date()) ResetScore(stats.BestScoreToday);
  // The week's best goes with the first start of a new UTC week, whatever its day.
  const DateTime monday = MondayOf(now).WithKind(DateKind::Utc);
  // Both sides are marked UTC so that only the moment is compared. On a Wednesday MondayOf goes
  // back (3 + 6) % 7 = 2 days, which gives the same Monday all week.
  if (stats.DateStartingOfWeek.WithKind(DateKind::Utc) != monday) {
    stats.DateStartingOfWeek = monday;
    ResetScore(stats.BestScoreThisWeek);
  }
  const DateTime month = stats.BestScoreThisMonth.ScoreDate.ToUtc();
  // The year is compared too, or a best from the same month last year would survive.
  if (now.Year() != month.Year() || now.Month() != month.Month()) ResetScore(stats.BestScoreThisMonth);
  if (now.Year() != stats.BestScoreThisYear.ScoreDate.ToUtc().Year()) ResetScore(stats.BestScoreThisYear);
  // Overwrites whatever CheckScoreAndSave put here, so the player's record decides. The score's
  // date is left as it was.
  stats.BestScoreEver.Score = user.MaxScore;
}

}  // namespace zen::BlockPuzzle
