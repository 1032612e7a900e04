/*
 * Shows one month of challenges and starts the chosen day. Initialize sets the selected day and
 * the displayed month, while the arrows move only the month; all of them end in UpdateView, which
 * redraws the month from the stored progress. Choosing a day comes back through the item's
 * Selected signal to DayItemSelected, which sets the date that the play button uses. Build has to
 * run before Initialize, because UpdateView writes to the widgets it made.
 */
#include "games/sudoku/screens/calendar/daily_challenges_calendar_view.h"

#include <fmt/format.h>

#include "games/sudoku/screens/calendar/calendar_fitter.h"
#include "games/sudoku/screens/parts/drawing.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/core/logs.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using style::Type;
using Status = DailyChallengeDayStatus;

constexpr int kDaysInWeek = 7;
/// A share of the page's width. Seven days of full touch size need half of a narrow phone's margins too.
constexpr float kOverhang = 0.025f;

// The fitter sets the anchors when it is enabled and again whenever the screen changes, so one
// tree serves both orientations.
Node& Frame(Node& parent, std::string name, Rect portrait, Rect landscape, const LinearStyle& arrangement = {}) {
  Node& frame = parent.AddChild(std::move(name));
  frame.Add<ColumnLayout>(arrangement);
  frame.Add<CalendarFitter>(portrait, landscape);
  return frame;
}

void Trace(std::string_view step) { Logs::Info("CalendarView.UpdateView() #{}", step); }

struct DayLook {
  Status status;
  float progress = 0;
};

// Checks a day in progress against its session and corrects the stored progress. A missing session
// has the challenge files validated, and a solved one gets the day recorded as completed. Other
// days return at once, with a progress of 0.
DayLook ReviewDay(DateTime date) {
  auto& progress = SudokuApplication::DailyChallengesProgress();
  if (const Status status = progress.GetDayStatus(date); status != Status::InProgress) return {status};

  const auto session = SudokuApplication::GameSessionManager().GetDailyChallengeSession(date);
  if (!session) {
    SudokuApplication::ValidateDailyChallengesFiles();
  } else if (session->IsSolved()) {
    progress.AddCompletedDay(date);
  }
  // Asks again, as either correction above may have changed the status.
  return {progress.GetDayStatus(date), session ? session->GameProgress() : 0};
}

}  // namespace

// Anchors are shares of the page, with 0 at the bottom. In portrait the three frames are stacked;
// in landscape head and foot share the left 44 percent, split at 0.2, and the month takes the
// right side from 0.47.
void DailyChallengesCalendarView::Build(Node& node) {
  BuildHead(Frame(node, "head", {{0, 0.725f}, {1, 1}}, {{0, 0.2f}, {0.44f, 1}}));
  BuildMonth(Frame(node, "month", {{-kOverhang, 0.108f}, {1 + kOverhang, 0.72f}}, {{0.47f, 0}, {1, 1}},
                   {.padding = Insets::All(Dp(4))}));

  Node& foot =
      Frame(node, "foot", {{-kOverhang, 0}, {1 + kOverhang, 0.1f}}, {{0, 0}, {0.44f, 0.2f}}, {.justify = Justify::End});
  const auto play = DetailedPill(foot, "play", Localization::Text::Play(), [this] { PlayButtonClicked(); });
  playButtonLabel_ = play.label;
  selectedDateLabel_ = play.detail;
}

void DailyChallengesCalendarView::BuildHead(Node& frame) {
  const auto bar = style::TopBar(frame, style::Term("Text/Daily_Title"));
  style::IconButton(bar.leading, "back", "arrow_back", back_);

  Node& middle = style::Sized(style::Column(frame, {.justify = Justify::Center}), {.flexibleHeight = 1});
  Node& sheet = Drawing::Sheet(middle, {280, 136});
  trophySprite_ = Drawing::Prize(sheet, {-62, -4}, 108, 148);
  Node& count = Drawing::Spot(sheet, {72, 0}, {132, 70});
  count.Add<ColumnLayout>(LinearStyle{.justify = Justify::Center});
  progressLabel_ = Figure(count, "completed", style::Term("Text/Daily_Completed"), Type::Title);
}

void DailyChallengesCalendarView::BuildMonth(Node& frame) {
  style::Raise(frame);
  Node& header = style::Row(frame, {.spacing = style::kSmallGap, .padding = Insets::Sides(Dp(2), 0)});
  const auto arrow = [&header](std::string name, std::string icon, style::Action action) -> Selectable& {
    return style::IconButton(header, std::move(name), std::move(icon), std::move(action), style::Emphasis::Quiet)
        .button;
  };
  prevButton_ = arrow("previous", "chevron_left", [this] { PrevButtonClicked(); });
  calendarHeaderLabel_ = Named(style::Text(header, "", Type::Heading), "month title");
  calendarHeaderLabel_->SetFontSize(Dp(18));
  style::Widen(calendarHeaderLabel_->GetNode());
  nextButton_ = arrow("next", "chevron_right", [this] { NextButtonClicked(); });
  BuildDays(frame);
}

void DailyChallengesCalendarView::BuildDays(Node& card) {
  // Any Sunday would do, since only the names of the seven days from it are used; 1 January 1995
  // was one.
  const DateTime sunday(1995, 1, 1);
  std::array<std::string, kDaysInWeek> weekdays;
  for (int day = 0; day < kDaysInWeek; ++day) weekdays[day] = Localization::GetDateText(sunday.AddDays(day), "ddd");
  auto& group = card.Add<ToggleGroup>();
  Node& days = style::MonthGrid(card, weekdays, 0, [this, &group](Node& place, int) {
    auto& item = place.Add<CalendarDayItem>(group);
    item.Selected.Connect(*this, &DailyChallengesCalendarView::DayItemSelected);
    dayItems_.emplace_back(item);
  });
  style::Sized(days, {.minHeight = 0, .flexibleHeight = 1});
  days_ = days;
}

void DailyChallengesCalendarView::Initialize(DateTime selectedDate, bool openedFromWinScreen) {
  openedFromWinScreen_ = openedFromWinScreen;
  // Cut down to the day, because FillDay compares it with whole dates.
  selectedDate_ = selectedDate.Date();
  firstDayOfDisplayedMonth_ = selectedDate.FirstOfMonth();
  UpdateView();
}

int DailyChallengesCalendarView::MonthsBack() const {
  return MonthCount(DateTime::Today()) - MonthCount(firstDayOfDisplayedMonth_);
}

void DailyChallengesCalendarView::PrevButtonClicked() {
  // A step from one month back gives 2 and passes, while a step from two months back gives 3 and
  // stops here.
  if (std::abs(MonthsBack() + 1) >= kDisplayedMonthCount) return;
  firstDayOfDisplayedMonth_ = firstDayOfDisplayedMonth_.AddMonths(-1);
  UpdateView();
}

void DailyChallengesCalendarView::NextButtonClicked() {
  if (MonthsBack() == 0) return;
  firstDayOfDisplayedMonth_ = firstDayOfDisplayedMonth_.AddMonths(1);
  UpdateView();
}

// Plays the selected day even while another month is displayed, because the arrows leave the
// selection alone.
void DailyChallengesCalendarView::PlayButtonClicked() const {
  SudokuApplication::StartDailyChallenge(selectedDate_, openedFromWinScreen_ ? ShowAd::No : ShowAd::Yes,
                                         SudokuAnalytics::CalendarScreen);
}

void DailyChallengesCalendarView::UpdateView() {
  const DateTime first = firstDayOfDisplayedMonth_;
  Trace("1");
  trophySprite_->SetPicture(TrophyContainer::GetTrophySprite(first));
  Trace("2");
  calendarHeaderLabel_->SetText(Localization::Text::GetCalendarMonthText(first));
  Trace("3");
  const int length = DateTime::DaysInMonth(first.Year(), first.Month());
  Trace("4");
  // Clears every place first, since the days of the new month may fall on other places and those
  // around them must stay empty.
  for (const auto& item : dayItems_) {
    item->Deselect();
    item->Disable();
  }
  style::ShowWeeks(*days_, first.DayOfWeek() + length);
  Trace("5");
  // With Sunday as 0, a month that starts on a Wednesday puts day 1 at index 3, and 30 days then
  // need 33 places, or five weeks.
  for (int day = 1; day <= length; ++day) FillDay(*dayItems_.at(first.DayOfWeek() + day - 1), day);
  Trace("6");
  // Read only after the days are filled, because ReviewDay may just have added completed ones.
  const int completed = SudokuApplication::DailyChallengesProgress().GetCompletedDays(first.Year(), first.Month());
  progressLabel_->SetText(fmt::format("{}/{}", completed, length));
  Trace("7");
  prevButton_->SetInteractable(MonthsBack() < kDisplayedMonthCount - 1);
  nextButton_->SetInteractable(MonthsBack() != 0);
  Trace("8 END");
}

// The trace grows before each step, so the log tells how far a failing day got. The exception is
// passed on, which leaves the rest of UpdateView undone.
void DailyChallengesCalendarView::FillDay(CalendarDayItem& item, int day) {
  std::string trace = "CalendarView.UpdateView() #5.1 new DateTime";
  try {
    const DateTime date = firstDayOfDisplayedMonth_.AddDays(day - 1);
    trace += "\nCalendarView.UpdateView() #5.2 GetDailyChallengeSession";
    const auto [status, progress] = ReviewDay(date);
    item.Initialize(date, status, progress);
    // Comes after Initialize, as DayItemSelected reads the item's date.
    if (date == selectedDate_) item.Select();
  } catch (const std::exception& error) {
    Log::Info("{}", trace);
    Log::Error("{}", error.what());
    throw;
  }
}

void DailyChallengesCalendarView::DayItemSelected(const CalendarDayItem& item) {
  namespace Text = Localization::Text;
  selectedDate_ = item.Date();
  selectedDateLabel_->SetText(
      Localization::GetDateText(selectedDate_, Localization::Format::DailyChallengesDisplayDateFormat));

  // A status that fits none of the tests below leaves the button's text as it was.
  const Status status = SudokuApplication::DailyChallengesProgress().GetDayStatus(selectedDate_);
  if (status == Status::ReadyToStart) playButtonLabel_->SetText(Text::Play());
  if (status == Status::Passed) playButtonLabel_->SetText(Text::Replay());
  if (IsUnderWay(status)) playButtonLabel_->SetText(Text::Continue());
}

}  // namespace zen::Sudoku
