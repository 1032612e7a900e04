#pragma once

#include <array>
#include <vector>

#include "engine/core/date_time.h"

namespace zen::Sudoku {

/// What is stored of a day.
enum class DayState { None, InProgress, Passed, ReplayInProgress };

/// What a day is to the player.
enum class DailyChallengeDayStatus { ReadyToStart, InProgress, Passed, ReplayInProgress, Locked };
constexpr auto EnumNames(DailyChallengeDayStatus) {
  return std::array{"ReadyToStart", "InProgress", "Passed", "ReplayInProgress", "Locked"};
}

/// The day has a game to be continued.
constexpr bool IsUnderWay(DailyChallengeDayStatus status) {
  return status == DailyChallengeDayStatus::InProgress || status == DailyChallengeDayStatus::ReplayInProgress;
}

struct DailyChallengesProgressData {
  struct Day {
    DateTime Date;
    DayState State = DayState::None;

    void Fields(auto& field) {
      field("Date", Date);
      field("State", State);
    }
  };

  /// In the order in which they were first recorded.
  std::vector<Day> Days;

  /// Days are told apart by their dates alone.
  DayState StateOf(DateTime day) const;
  void SetState(DateTime day, DayState state);
  void Remove(DateTime day);

  void Fields(auto& field) { field("Days", Days); }
};

}  // namespace zen::Sudoku
