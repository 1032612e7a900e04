/*
 * Shows one month of daily challenges as a grid of day cells and starts the game of a chosen day.
 * Build makes the widgets once and leaves them empty; OnScreenLoading then creates the
 * CalendarMonth that holds the shown month and the selected day. Arrows and taps change that
 * object and call ShowMonth, which redraws the grid, the arrows and the play button from it.
 * Completion is looked up in the daily challenge records by date, so the screen keeps no copy of
 * it.
 */
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"

#include "engine/core/date_format.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/month_oldest_info.h"
#include "games/block_puzzle/meta/user_data_manager.h"
#include "games/block_puzzle/screens/daily/date_time_localized_viewer.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Term;
using style::Tone;
using style::Type;

// A day without a stored record counts as not completed.
bool IsCompleted(DateTime date) {
  const auto record = KerrowaDailyChallengeManager::GetProgressByDate(date).GetDataValue();
  return record && record->Completed;
}

}  // namespace

// Needs no screen instance: the stored progress of the challenge supplies both the state handed to
// the game and the choice between a new game and a resumed one.
void DailyCalendarScreen::OpenPlayGame(std::optional<DailyChallenge> challenge) {
  if (!challenge) challenge = KerrowaDailyChallengeManager::GetChallengeByDate(DateTime::Today());
  auto& holder = KerrowaUserDataManager::Instance().GetDailyProgress(challenge->Id);
  const auto record = holder.GetDataValue();
  const auto& stored = record ? record->State : nullptr;
  // A record without a state, or one with zero moves, starts as a new game; from the first move
  // on, the stored state is resumed.
  GameIntent intent{.State = holder.AsGameStateValue(),
                    .Info = challenge->Info,
                    .ChallengeId = static_cast<int>(challenge->Id),
                    .NewGame = !stored || stored->Moves == 0,
                    .ScreenName = std::string(kScreenName)};
  MetaGames::StartGame(std::move(intent));
}

void DailyCalendarScreen::Build(Node& root) {
  // The page's own back action takes the same path as the Android back button, so both close the
  // screen only while it is on top.
  Node& page = style::Page(root, Term("Daily/Title"), [this] { OnAndroidBackPressed(); });
  // The month scrolls where the window is too low for it; the play button stays in reach.
  Node& body = style::Sized(style::ScrollColumn(page), {.flexibleHeight = 1});

  Node& head = style::Row(style::Card(body));
  gemHolder_ = style::Sized(head.AddChild("month gem"), {.width = Dp(64), .height = Dp(64)});
  style::Left(style::Paragraph(style::Widen(style::Column(head, {.spacing = Dp(4)})), Term("Daily/Explainer")));

  Node& card = style::Card(body);
  Node& header = style::Row(card, {.spacing = style::kSmallGap});
  prevMonthButton_ = style::IconButton(
                         header, "previous", "chevron_left",
                         [this] {
                           month_->OnClickPrev();
                           ShowMonth();
                         },
                         style::Emphasis::Quiet)
                         .node;
  monthText_ = style::Text(style::Widen(header.AddChild("month")), "", Type::Heading);
  monthText_->GetNode().Add<DateTimeLocalizedViewer>();
  nextMonthButton_ = style::IconButton(
                         header, "next", "chevron_right",
                         [this] {
                           month_->OnClickNext();
                           ShowMonth();
                         },
                         style::Emphasis::Quiet)
                         .node;

  const DateNames names = Slot<Languages>().CurrentDateNames();
  // The list of names begins with Sunday, so the columns are shifted by one: column 0 takes entry
  // 1 and column 6 wraps round to entry 0.
  std::array<std::string, 7> weekdays;
  // The week starts on Monday.
  for (int day = 0; day < 7; ++day) weekdays[day] = names.shortDays[(day + 1) % 7];
  // A little wider than tall, so that six weeks leave the play button in view in a wide window.
  days_ = style::MonthGrid(card, weekdays, 1.2f, [this](Node& place, int index) {
    // Cells are appended in grid order, so a position in cells_ is the same index that
    // CalendarMonth and OnDayTapped use.
    auto& cell = place.Add<CalendarDayCell>();
    cell.Tapped.Connect(*this, [this, index] { OnDayTapped(index); });
    cells_.emplace_back(cell);
  });

  // The button exists before OnScreenLoading has filled month_, hence the check inside the
  // handler.
  const auto play = style::PillButton(page, "play", Term("Daily/Play"), [this] {
    if (month_) OnPlayButton(month_->SelectedDate());
  });
  playButton_ = play.button;
  playDate_ = style::Text(page, "", Type::Caption, Tone::SoftInk);
  playDate_->GetNode().Add<DateTimeLocalizedViewer>(std::string(DateTimeLocalizedViewer::DayMonthLongYear),
                                                    DayFormat::Ordinal);
}

void DailyCalendarScreen::OnScreenLoading() {
  // The local date throughout: the cells, the records and the challenges all count days by it.
  month_.emplace(DateTime::Today(), MonthOldestInfo::Get(), isDebug());
  // Clearing the holder first keeps a repeated load from stacking a second gem on the first.
  gemHolder_->DestroyChildren();
  // Screens colour their gems by the UTC month, as the month sets of the gems do.
  CreateGemForMonth(DateTime::UtcNow().Month(), *gemHolder_);
  KerrowaAnalytics::LogEventScreenShown(kScreenName);
  ShowMonth();
}

bool DailyCalendarScreen::IsTop() const { return Navigation && Navigation->Top().Get() == this; }

void DailyCalendarScreen::OnAndroidBackPressed() {
  if (IsTop()) Close();
}

// Must run after every change to month_, since nothing else brings the widgets in line with it. It
// needs month_ to be filled.
void DailyCalendarScreen::ShowMonth() {
  const CalendarMonth& month = *month_;
  monthText_->GetNode().Require<DateTimeLocalizedViewer>().Init(month.FirstOfMonth());
  prevMonthButton_->SetActive(month.PrevVisible());
  nextMonthButton_->SetActive(month.NextVisible());
  for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
    // The grid may have more cells than the month needs; those past Cells() are hidden without
    // asking for their type. The shown flag likewise spares hidden cells the today, selection and
    // completion lookups.
    const auto type = index < month.Cells() ? month.TypeOf(index) : CalendarMonth::DayType::Hidden;
    const bool shown = type != CalendarMonth::DayType::Hidden;
    cells_[index]->Show({.type = type,
                         .day = month.DayOfMonth(index),
                         .month = month.FirstOfMonth().Month(),
                         .today = shown && month.IsToday(index),
                         .selected = shown && month.IsSelected(index),
                         .completed = shown && IsCompleted(month.DateOf(index))});
  }
  style::ShowWeeks(*days_, month.Cells());
  const DateTime selected = month.SelectedDate();
  playDate_->GetNode().Require<DateTimeLocalizedViewer>().Init(selected);
  // The button follows the selected day, not today: a completed day can be selected but not played
  // again.
  playButton_->SetInteractable(month.CanPlay(selected) && !IsCompleted(selected));
}

void DailyCalendarScreen::OnDayTapped(int index) {
  // A tap that Select refuses changes nothing, so there is nothing to redraw.
  if (month_->Select(index)) ShowMonth();
}

// Public, so it repeats the conditions of the play button instead of relying on its state; a
// covered screen, an unplayable day or a completed one is ignored.
void DailyCalendarScreen::OnPlayButton(DateTime date) {
  if (!IsTop() || !month_->CanPlay(date)) return;
  if (!IsCompleted(date)) OpenPlayGame(KerrowaDailyChallengeManager::GetChallengeByDate(date));
}

}  // namespace zen::BlockPuzzle
