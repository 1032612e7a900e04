#pragma once

#include "engine/canvas/label.h"
#include "games/sudoku/rules/daily_challenges_progress_data.h"
#include "ui/style/calendar.h"
#include "ui/widgets/circle_progressbar.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::Sudoku {

/// One place of the calendar's grid. While it shows a day, its node is named "day/15".
class CalendarDayItem : public Component {
 public:
  explicit CalendarDayItem(ToggleGroup& group) : group_(group) {}

  /// The progress, from 0 to 1, shows only for a day in progress.
  void Initialize(DateTime date, DailyChallengeDayStatus status, float progress);
  DateTime Date() const { return date_; }

  void Select() { toggle_->SetOn(true); }
  void Deselect() { toggle_->SetOn(false); }
  void Enable() { face_.face->SetActive(true); }
  /// Leaves the place empty.
  void Disable();
  void OnSelected() { Selected.Raise(*this); }

  Signal<const CalendarDayItem&> Selected;

 private:
  void Build(Node& node) override;
  void ShowSelection();

  Ref<ToggleGroup> group_;
  Ref<Vantor::UI::VantorToggle> toggle_;
  style::DayFace face_;
  Ref<Node> passedGraphicGroup_, inProgressGraphicGroup_;
  Ref<CircleProgressbar> inProgressBar_;
  DateTime date_;
};

}  // namespace zen::Sudoku
