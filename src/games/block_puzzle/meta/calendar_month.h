#pragma once

#include "engine/core/date_time.h"

namespace zen::BlockPuzzle {

/// The month grid of the daily calendar, in weeks that start on Monday, and the choices it allows. Every date here
/// is a local date, as the challenges and their records are.
class CalendarMonth {
 public:
  enum class DayType { Hidden = 0, Available = 1, Future = 2 };

  /// `oldest` is the first month that may be shown; in debug mode every day can be chosen and every month shown.
  CalendarMonth(DateTime selected, DateTime oldest, bool isDebug);

  /// The blank cells before the 1st.
  static int Lead(DateTime month);
  static int NumberOfCellsMonth(DateTime date);

  DateTime SelectedDate() const { return selected_; }
  DateTime FirstOfMonth() const { return selected_.FirstOfMonth(); }
  static DateTime Today() { return DateTime::Today(); }
  int Cells() const { return NumberOfCellsMonth(selected_); }

  /// Of a cell of the shown month: may be 0 or less, or beyond the month, for a blank cell.
  int DayOfMonth(int index) const { return index - Lead(selected_) + 1; }
  DateTime DateOf(int index) const { return FirstOfMonth().AddDays(DayOfMonth(index) - 1); }
  DayType TypeOf(int index) const;
  bool IsSelected(int index) const { return DateOf(index) == selected_; }
  bool IsToday(int index) const { return DateOf(index) == Today(); }

  bool PrevVisible() const;
  bool NextVisible() const;
  void OnClickPrev();
  /// To today within today's month, else to the 1st of the next month.
  void OnClickNext();
  /// Only today's cell, unless in debug mode; true when the selection moved there.
  bool Select(int index);
  /// Whether that day's challenge may be started from the calendar.
  bool CanPlay(DateTime date) const { return isDebug_ || date == Today(); }

 private:
  DateTime selected_, oldest_;
  bool isDebug_;
};

}  // namespace zen::BlockPuzzle
