/*
 * Tests the calendar's month grid, its month buttons, the bar of monthly gems and the patterns of
 * date labels. Cells count from 0 and start with blanks up to the weekday of the 1st, so a cell's
 * day is the cell minus the blanks plus 1. The grid depends on today's local date, which the
 * fixture's clock fixes; a test that moves the UTC offset has to do so before it builds the month.
 */
#include "games/block_puzzle/meta/calendar_month.h"

#include <array>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/month_progress.h"

namespace zen::BlockPuzzle {
namespace {

using Day = CalendarMonth::DayType;

class CalendarMonthTest : public BlockPuzzleTest {
 protected:
  /// The engine's clock stands at 15 March 2026, 10:00 UTC.
  static CalendarMonth Month(DateTime selected, DateTime oldest = {2026, 1, 1}, bool debug = false) {
    return {selected.WithKind(DateKind::Local), oldest, debug};
  }
};

TEST_F(CalendarMonthTest, WeeksStartOnMondayAndBlankCellsLeadTheMonth) {
  EXPECT_EQ(CalendarMonth::Lead({2026, 6, 1}), 0);  // a Monday
  EXPECT_EQ(CalendarMonth::Lead({2026, 3, 1}), 6);  // a Sunday
  // Six blank cells and 31 days make 37, so the last day stands in cell 36.
  EXPECT_EQ(CalendarMonth::NumberOfCellsMonth({2026, 3, 20}), 37);
  const CalendarMonth march = Month({2026, 3, 15});
  EXPECT_EQ(march.TypeOf(5), Day::Hidden);
  EXPECT_EQ(march.DayOfMonth(6), 1);
  EXPECT_EQ(march.TypeOf(6), Day::Available);
  // Cell 20 holds day 20 - 6 + 1 = 15, which is today.
  EXPECT_TRUE(march.IsToday(20));
  EXPECT_TRUE(march.IsSelected(20));
  EXPECT_EQ(march.TypeOf(21), Day::Future);
  EXPECT_EQ(march.TypeOf(37), Day::Hidden);
}

TEST_F(CalendarMonthTest, OnlyTodayIsChosenAndPlayedOutsideDebugMode) {
  CalendarMonth march = Month({2026, 3, 15});
  // Cell 19 is the 14th, a day already past, and cell 20 is today.
  EXPECT_FALSE(march.Select(19));
  EXPECT_TRUE(march.Select(20));
  EXPECT_TRUE(march.CanPlay(CalendarMonth::Today()));
  EXPECT_FALSE(march.CanPlay(CalendarMonth::Today().AddDays(-1)));
  CalendarMonth debug = Month({2026, 3, 15}, {2026, 1, 1}, true);
  EXPECT_TRUE(debug.Select(7));
  EXPECT_EQ(debug.SelectedDate().Day(), 2);
  // Cell 2 is one of the leading blanks, which debug mode does not open either.
  EXPECT_FALSE(debug.Select(2));
}

TEST_F(CalendarMonthTest, TheCalendarUsesTheLocalDateWhereItDiffersFromUtc) {
  // 10:00 UTC is already the 16th at fourteen hours ahead.
  Slot<Clock>().SetUtcOffset(14h);
  const CalendarMonth march = Month(CalendarMonth::Today());
  EXPECT_EQ(march.SelectedDate().Day(), 16);
  // The 16th stands in cell 6 + 16 - 1 = 21.
  EXPECT_TRUE(march.IsToday(21));
  EXPECT_TRUE(march.CanPlay(DateTime::Today()));
}

TEST_F(CalendarMonthTest, MonthButtonsStayWithinTheOldestMonthAndToday) {
  CalendarMonth march = Month({2026, 3, 15}, {2026, 2, 1});
  EXPECT_TRUE(march.PrevVisible());
  EXPECT_FALSE(march.NextVisible());
  march.OnClickPrev();
  // Stepping to another month selects its 1st, but coming back to the current month selects today.
  EXPECT_EQ(march.SelectedDate(), DateTime(2026, 2, 1, DateKind::Local));
  EXPECT_FALSE(march.PrevVisible());
  EXPECT_TRUE(march.NextVisible());
  march.OnClickNext();
  EXPECT_EQ(march.SelectedDate(), CalendarMonth::Today());

  // With more than a year of history, March of last year steps to April of last year, not to today.
  CalendarMonth old = Month({2025, 2, 1}, {2024, 1, 1});
  // The month reached has the same number as the current one, so the year has to take part in the
  // comparison as well.
  old.OnClickNext();
  EXPECT_EQ(old.SelectedDate(), DateTime(2025, 3, 1, DateKind::Local));
  old.OnClickNext();
  EXPECT_EQ(old.SelectedDate(), DateTime(2025, 4, 1, DateKind::Local));
}

TEST_F(CalendarMonthTest, TheMonthBarStandsBetweenTheTargetsItReached) {
  const std::array targets{5, 10, 20};
  // The bar alternates between the two lists: a reached target stands at the end of its gems
  // range, and counts between targets move through the progress range that follows.
  const std::array<ProgressRange, 3> gems{{{0, 0.2f}, {0.4f, 0.6f}, {0.9f, 1.0f}}};
  const std::array<ProgressRange, 2> progress{{{0.2f, 0.4f}, {0.6f, 0.9f}}};
  const auto at = [&](float collected, float max = 20) {
    return MonthSliderValue(collected, targets, gems, progress, max);
  };
  EXPECT_FLOAT_EQ(at(4), 0);
  // 7 is two wins past 5, and the divisor is 10 - 5 - 1 = 4, so that 9, the last count before the
  // next target, would stand at the end of the range. The result is 0.3.
  EXPECT_FLOAT_EQ(at(7), 0.2f + 0.2f * 2 / 4);
  EXPECT_FLOAT_EQ(at(10), 0.6f);
  EXPECT_FLOAT_EQ(at(25), 1.0f);
  EXPECT_FLOAT_EQ(at(20), 1.0f);
  // Neighbouring targets have no count between them and would make that divisor 6 - 5 - 1 = 0; the
  // result must still be the end of the second gems range.
  EXPECT_FLOAT_EQ(MonthSliderValue(6, std::array{5, 6}, gems, progress, 6), 0.6f);
  // Targets as far apart as the remote settings can set them.
  const float wide = MonthSliderValue(3, std::array{std::numeric_limits<int>::min(), 7, 10}, gems, progress, 20);
  EXPECT_THAT(wide, testing::AllOf(testing::Ge(0.2f), testing::Le(0.4f)));
}

TEST_F(CalendarMonthTest, ADateLabelSetsItsLettersAndSpellsAnEnglishOrdinalDay) {
  EXPECT_EQ(OverrideDatePattern("MMMM yyyy", DayFormat::None, MonthFormat::Small, "en", 1), "MM yyyy");
  // The quotes make the ordinal literal text, so a formatter does not read its letters as date
  // fields. In German the day keeps its pattern.
  EXPECT_EQ(OverrideDatePattern("d MMMM yyyy", DayFormat::Ordinal, MonthFormat::None, "en", 21), "'21st' MMMM yyyy");
  EXPECT_EQ(OverrideDatePattern("d MMMM yyyy", DayFormat::Ordinal, MonthFormat::None, "de", 21), "d MMMM yyyy");
  EXPECT_EQ(OverrideDatePattern("dd/MM", DayFormat::Full, MonthFormat::Medium, "fr", 3), "dddd/MMM");
  // The pattern has neither d nor M, so there is nothing to replace.
  EXPECT_EQ(OverrideDatePattern("yyyy", DayFormat::Small, MonthFormat::Full, "en", 3), "yyyy");
}

}  // namespace
}  // namespace zen::BlockPuzzle
