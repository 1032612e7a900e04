/*
 * Does the date arithmetic of the calendar grid. A single selected date also decides which month
 * is shown, so paging through the months moves the selection.
 */
#include "games/block_puzzle/meta/calendar_month.h"

namespace zen::BlockPuzzle {

CalendarMonth::CalendarMonth(DateTime selected, DateTime oldest, bool isDebug)
    : selected_(selected.Date()), oldest_(oldest.FirstOfMonth()), isDebug_(isDebug) {}

// Shifts a week that counts from Sunday as 0 to one that starts on Monday: a 1st on a Wednesday
// (3) gives (3 + 6) % 7 = 2 blank cells.
int CalendarMonth::Lead(DateTime month) { return (month.FirstOfMonth().DayOfWeek() + 6) % 7; }

int CalendarMonth::NumberOfCellsMonth(DateTime date) {
  return Lead(date) + DateTime::DaysInMonth(date.Year(), date.Month());
}

CalendarMonth::DayType CalendarMonth::TypeOf(int index) const {
  const int day = DayOfMonth(index);
  if (day <= 0 || day > DateTime::DaysInMonth(selected_.Year(), selected_.Month())) return DayType::Hidden;
  return DateOf(index) <= Today() ? DayType::Available : DayType::Future;
}

// `oldest_` is a 1st, so with 1 February as the limit, 15 March may go back but 15 February may
// not.
bool CalendarMonth::PrevVisible() const { return isDebug_ || selected_.AddMonths(-1) >= oldest_; }

bool CalendarMonth::NextVisible() const { return isDebug_ || selected_ < Today(); }

void CalendarMonth::OnClickPrev() { selected_ = FirstOfMonth().AddMonths(-1); }

void CalendarMonth::OnClickNext() {
  const DateTime next = selected_.AddMonths(1);
  const DateTime today = Today();
  // Year and month both: with more than a year of history, the same month number a year back is not today's.
  selected_ = next.Year() == today.Year() && next.Month() == today.Month() ? today : next.FirstOfMonth();
}

bool CalendarMonth::Select(int index) {
  // Blank cells are refused even in debug mode; future days are not.
  if (TypeOf(index) == DayType::Hidden || (!isDebug_ && !IsToday(index))) return false;
  selected_ = DateOf(index);
  return true;
}

}  // namespace zen::BlockPuzzle
