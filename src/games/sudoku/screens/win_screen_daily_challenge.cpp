/*
 * Shows the result of a completed daily challenge: its day, the time, the month's tally and the
 * trophy. Build keeps Refs to the widgets and adds a separate node for the particles, and
 * OnScreenLoading fills them from the intent. The celebration ends when the calendar opens and
 * starts again when the player comes back.
 */
#include "games/sudoku/screens/win_screen_daily_challenge.h"

#include <fmt/format.h>

#include "games/sudoku/screens/daily_challenges_screen.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/screens/parts/win_page.h"
#include "games/sudoku/services/localization.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

using style::Term;

void WinScreenDailyChallenge::Build(Node& root) {
  const WinPage page(root, Term("Text/WinChallenge_Title"), [this] { GoHomeButtonClicked(); });
  trophySprite_ = page.prize;
  page.subtitle->SetText(Localization::Translate("Text/WinChallenge_Subtitle"));

  Node& list = style::ListCard(page.foot);
  currentDayLabel_ = Named(style::ValueRow(list, "row", "today", Term("Text/WinChallenge_Day")), "day");
  timeLabel_ = Named(style::ValueRow(list, "row", "timer", Term("Text/Win_Time")), "time");
  monthlyCompletedLabel_ =
      Named(style::ValueRow(list, "row", "emoji_events", Term("Text/Daily_Completed")), "completed");
  style::PillButton(
      page.foot, "calendar", Term("Text/WinChallenge_OpenCalendar"), [this] { OpenCalendarButtonClicked(); },
      style::Emphasis::Main, "event");
  // A node of its own, so that the particles can be destroyed without touching the page.
  particles_ = root.AddChild("particles");
}

void WinScreenDailyChallenge::OnScreenLoading() {
  const DateTime day = Intent().CompletedDay;
  timeLabel_->SetText(Localization::GetTimeText(Intent().GameTime));
  // The date's format is a translated term too, so each language can set its own order of day and
  // month.
  currentDayLabel_->SetText(Localization::Format::FontBrownUnderlineMaterialPrefix() +
                            Localization::GetDateText(day, Localization::Text::WinChallengeDateFormat()));
  // With 5 days completed in a month of 30, this reads 5/30.
  monthlyCompletedLabel_->SetText(
      fmt::format("{}/{}", Intent().ComletedDaysInPlayedMonth, Intent().TotalDaysInPlayedMonth));
  trophySprite_->SetPicture(TrophyContainer::GetTrophySprite(day));
  style::Celebrate(*particles_);
}

void WinScreenDailyChallenge::GoHomeButtonClicked() { WinPage::GoHome(); }

void WinScreenDailyChallenge::OpenCalendarButtonClicked() {
  // Only the children go: the node itself must stay, since OnResume celebrates on it again.
  particles_->DestroyChildren();
  Navigation->Push<DailyChallengesScreen>({.SelectedDate = Intent().CompletedDay, .OpenedFromWinScreen = true});
}

void WinScreenDailyChallenge::OnResume() {
  // Asked before the base class handles the resume, so it tells the state in which the resume
  // found the screen. A resume without a suspension starts no further celebration.
  if (IsSuspended()) style::Celebrate(*particles_);
  UIScreen::OnResume();
}

}  // namespace zen::Sudoku
