#pragma once

#include <vector>

#include "games/sudoku/rules/daily_challenges_progress_data.h"

namespace zen {
class ZentileSimpleStorage;
}

namespace zen::Sudoku {

/// Which days' challenges have been begun and won. Every change is stored, until the disk takes it.
class DailyChallengesProgress {
 public:
  static constexpr char kStorageKey[] = "DailyChallengesProgress";

  explicit DailyChallengesProgress(ZentileSimpleStorage& storage);

  static DateTime Today() { return DateTime::Today(); }

  DailyChallengeDayStatus GetDayStatus(DateTime day) const;
  /// A day that is being replayed stays counted.
  int GetCompletedDays(int year, int month) const;
  /// A copy, so the progress may be changed while it is walked.
  std::vector<DailyChallengesProgressData::Day> DaysWithProgress() const { return data_.Days; }

  /// Leaves a day that already has progress as it is.
  void AddDayInProgress(DateTime day);
  void AddCompletedDay(DateTime day);
  void StartReplayForCompletedDay(DateTime day);
  void RemoveDayFromProgress(DateTime day);

  /// A game of that day begins: its first, or a replay once it has been won.
  void RecordStart(DateTime day);
  /// The day's game is gone unwon. An earlier win stands.
  void RecordLoss(DateTime day);

 private:
  void Save() const;

  ZentileSimpleStorage& storage_;
  DailyChallengesProgressData data_;
};

}  // namespace zen::Sudoku
