/*
 * Keeps the counts, streaks and times of one difficulty's won games and turns the times into text,
 * with a negative best time standing for no win yet.
 */
#include "games/sudoku/rules/stats_container.h"

#include <algorithm>
#include <cmath>

#include "games/sudoku/rules/session_record.h"
#include "games/sudoku/rules/time_text.h"

namespace zen::Sudoku {
namespace {

constexpr char kNoTime[] = "--:--";

}  // namespace

void GameStatsForDifficulty::CountWin(float gameTime) {
  if (BestTimeValue < 0 || gameTime < BestTimeValue) BestTimeValue = gameTime;
  TotalTimeValue += gameTime;
  ++GamesCompleted;
  ++WinStreak;
  LongestWinStreak = std::max(LongestWinStreak, WinStreak);
}

void GameStatsForDifficulty::Repair() {
  for (int* count : {&GamesPlayed, &GamesCompleted, &WinStreak, &LongestWinStreak}) {
    *count = std::clamp(*count, 0, kLargestCount);
  }
  // Comes after the clamp, so the longest streak can't end up below a streak that was just brought
  // into range.
  LongestWinStreak = std::max(LongestWinStreak, WinStreak);
  // A NaN best time would fail both comparisons in CountWin and never be replaced.
  if (!std::isfinite(BestTimeValue)) BestTimeValue = -1;
  if (!std::isfinite(TotalTimeValue)) TotalTimeValue = 0;
}

std::string GameStatsForDifficulty::GetAverageTimeString() const {
  return GamesCompleted == 0 ? kNoTime : TimeText(TotalTimeValue / static_cast<float>(GamesCompleted));
}

std::string GameStatsForDifficulty::GetBestTimeString() const {
  return BestTimeValue < 0 ? kNoTime : TimeText(BestTimeValue);
}

}  // namespace zen::Sudoku
