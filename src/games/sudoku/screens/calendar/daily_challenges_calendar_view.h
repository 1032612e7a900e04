#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "games/sudoku/screens/calendar/calendar_day_item.h"
#include "ui/style/buttons.h"

namespace zen::Sudoku {

/// A month of daily challenges under its trophy, and the button that plays the chosen day. Drawing a month mends what
/// the stored progress has wrong about its days.
class DailyChallengesCalendarView : public Component {
 public:
  /// How many months can be shown, the present one included.
  static constexpr int kDisplayedMonthCount = 3;

  explicit DailyChallengesCalendarView(style::Action back) : back_(std::move(back)) {}

  void Initialize(DateTime selectedDate, bool openedFromWinScreen);
  void PrevButtonClicked();
  void NextButtonClicked();
  void PlayButtonClicked() const;

 private:
  void Build(Node& node) override;
  void BuildHead(Node& frame);
  void BuildMonth(Node& frame);
  void BuildDays(Node& card);

  void UpdateView();
  void FillDay(CalendarDayItem& item, int day);
  void DayItemSelected(const CalendarDayItem& item);
  /// How far the displayed month lies before the present one.
  int MonthsBack() const;

  style::Action back_;
  Ref<Label> calendarHeaderLabel_, progressLabel_, playButtonLabel_, selectedDateLabel_;
  Ref<Selectable> prevButton_, nextButton_;
  Ref<Image> trophySprite_;
  Ref<Node> days_;
  std::vector<Ref<CalendarDayItem>> dayItems_;

  DateTime selectedDate_, firstDayOfDisplayedMonth_;
  bool openedFromWinScreen_ = false;
};

}  // namespace zen::Sudoku
