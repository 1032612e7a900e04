/*
 * Holds the calendar view: Build creates it with a back action that closes the screen, and
 * OnScreenLoading then gives it the intent's date and origin.
 */
#include "games/sudoku/screens/daily_challenges_screen.h"

#include "games/sudoku/screens/calendar/daily_challenges_calendar_view.h"
#include "games/sudoku/screens/parts/turning.h"
#include "ui/style/arrangement.h"

namespace zen::Sudoku {

void DailyChallengesScreen::Build(Node& root) {
  Node& room = style::Sized(TurningPage(root).AddChild("challenges"), {.flexibleHeight = 1});
  calendarView_ = room.Add<DailyChallengesCalendarView>([this] { Close(); });
}

void DailyChallengesScreen::OnScreenLoading() {
  calendarView_->Initialize(Intent().SelectedDate, Intent().OpenedFromWinScreen);
}

}  // namespace zen::Sudoku
