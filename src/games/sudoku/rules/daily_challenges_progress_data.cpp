#include "games/sudoku/rules/daily_challenges_progress_data.h"

#include <algorithm>

namespace zen::Sudoku {
namespace {

auto IsOn(DateTime day) {
  return [date = day.Date()](const DailyChallengesProgressData::Day& entry) { return entry.Date.Date() == date; };
}

}  // namespace

DayState DailyChallengesProgressData::StateOf(DateTime day) const {
  const auto entry = std::ranges::find_if(Days, IsOn(day));
  return entry == Days.end() ? DayState::None : entry->State;
}

void DailyChallengesProgressData::SetState(DateTime day, DayState state) {
  if (const auto entry = std::ranges::find_if(Days, IsOn(day)); entry != Days.end()) {
    entry->State = state;
  } else {
    // Stored with an offset, it would be read back as another day in another time zone.
    Days.push_back({day.Date().WithKind(DateKind::Unspecified), state});
  }
}

void DailyChallengesProgressData::Remove(DateTime day) { std::erase_if(Days, IsOn(day)); }

}  // namespace zen::Sudoku
