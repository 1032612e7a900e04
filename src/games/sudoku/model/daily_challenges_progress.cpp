/*
 * Keeps one state per day that was begun or won, and derives the calendar's status from it.
 * RecordStart and RecordLoss choose the next state by whether the day is already won, and every
 * change stores the whole list.
 */
#include "games/sudoku/model/daily_challenges_progress.h"

#include <algorithm>

#include "games/sudoku/model/legacy_data_storage.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku {
namespace {

// A replay counts as completed because RecordStart enters that state only for a day already won.
bool IsCompleted(DayState state) { return state == DayState::Passed || state == DayState::ReplayInProgress; }

}  // namespace

DailyChallengesProgress::DailyChallengesProgress(ZentileSimpleStorage& storage)
    : storage_(storage), data_(storage.Load<DailyChallengesProgressData>(kStorageKey)) {
  // An empty list is taken as nothing stored yet, so the legacy progress is read and saved under
  // the same key.
  if (!data_.Days.empty()) return;
  data_ = LegacyDataStorage::GetDailyChallengesProgress(storage, kStorageKey);
  Save();
}

DailyChallengeDayStatus DailyChallengesProgress::GetDayStatus(DateTime day) const {
  switch (data_.StateOf(day)) {
    case DayState::InProgress:
      return DailyChallengeDayStatus::InProgress;
    case DayState::Passed:
      return DailyChallengeDayStatus::Passed;
    case DayState::ReplayInProgress:
      return DailyChallengeDayStatus::ReplayInProgress;
    default:
      // Days without progress go by the calendar. Date() drops the time, so today at 15:00 is not
      // later than today.
      return day.Date() > Today() ? DailyChallengeDayStatus::Locked : DailyChallengeDayStatus::ReadyToStart;
  }
}

int DailyChallengesProgress::GetCompletedDays(int year, int month) const {
  return static_cast<int>(std::ranges::count_if(data_.Days, [&](const DailyChallengesProgressData::Day& day) {
    return IsCompleted(day.State) && day.Date.Year() == year && day.Date.Month() == month;
  }));
}

void DailyChallengesProgress::AddDayInProgress(DateTime day) {
  // Setting a won day to InProgress would lose the win.
  if (!IsCompleted(data_.StateOf(day))) data_.SetState(day, DayState::InProgress);
  Save();
}

void DailyChallengesProgress::AddCompletedDay(DateTime day) {
  data_.SetState(day, DayState::Passed);
  Save();
}

void DailyChallengesProgress::StartReplayForCompletedDay(DateTime day) {
  data_.SetState(day, DayState::ReplayInProgress);
  Save();
}

void DailyChallengesProgress::RemoveDayFromProgress(DateTime day) {
  data_.Remove(day);
  Save();
}

void DailyChallengesProgress::RecordStart(DateTime day) {
  IsCompleted(data_.StateOf(day)) ? StartReplayForCompletedDay(day) : AddDayInProgress(day);
}

void DailyChallengesProgress::RecordLoss(DateTime day) {
  // A lost replay goes from ReplayInProgress back to Passed, while a lost first game is removed
  // and can be started again.
  IsCompleted(data_.StateOf(day)) ? AddCompletedDay(day) : RemoveDayFromProgress(day);
}

void DailyChallengesProgress::Save() const { storage_.SaveLaterUntilStored(kStorageKey, data_); }

}  // namespace zen::Sudoku
