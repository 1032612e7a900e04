#pragma once

#include "engine/core/date_time.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class DailyChallengesCalendarView;

struct DailyChallengesScreenIntent {
  DateTime SelectedDate;
  /// A game started from there shows no ad.
  bool OpenedFromWinScreen = false;
};

class DailyChallengesScreen : public UIScreen<DailyChallengesScreenIntent> {
  void Build(Node& root) override;
  void OnScreenLoading() override;

  Ref<DailyChallengesCalendarView> calendarView_;
};

}  // namespace zen::Sudoku
