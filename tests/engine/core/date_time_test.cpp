/*
 * Checks DateTime as a count of 100 ns ticks from the start of year one: its limits, its calendar
 * arithmetic, its two parsers and the texts that FormatDate makes of it. Dates and expected texts
 * are all fixed, so the machine's clock plays no part.
 */
#include "engine/core/date_time.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/date_format.h"

namespace zen {
namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::UnixEpoch().TickCount(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Max().ToRoundTrip(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime::Min().ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime(1995, 1, 1).DayOfWeek(), 0);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTimeTest, ArithmeticFollowsTheCalendarAndStaysInRange) {
  const DateTime time(2024, 1, 31, 15, 20, 0, DateKind::Utc);
  // February 2024 has no 31st, so the day drops to the month's last, the 29th, and the clock time
  // stays.
  EXPECT_EQ(time.AddMonths(1).ToIso(), "2024-02-29T15:20:00Z");
  EXPECT_EQ(time.AddMonths(-14).ToIso(), "2022-11-30T15:20:00Z");
  EXPECT_EQ((time.AddDays(30) + 1500ms + Ticks{1}).ToIso(), "2024-03-01T15:20:01.5000001Z");
  EXPECT_EQ(time - time.Date(), 15h + 20min);
  EXPECT_THROW(DateTime::Max() + Ticks{1}, std::out_of_range);
  EXPECT_THROW(DateTime::Min().AddMonths(-1), std::out_of_range);
  EXPECT_THROW(time.AddDays(INT64_MAX), std::out_of_range);
  EXPECT_THROW(time + std::chrono::duration<float>(NAN), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ParsesIsoTexts) {
  EXPECT_EQ(DateTime::Parse("2024-05-01")->ToIso(), "2024-05-01T00:00:00");
  // Ticks hold seven fractional digits, so the 8 and 9 are cut off; rounding would end in 568.
  EXPECT_EQ(DateTime::Parse("2024-05-01 10:30:05.123456789Z")->ToIso(), "2024-05-01T10:30:05.1234567Z");
  for (const char* bad : {"", "soon", "0000-01-01", "2024-13-01", "2024-05-01T24:00", "2024-05-01T10:00:00Zx"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  EXPECT_TRUE(DateTime::ParseRoundTrip("2024-05-01T10:00:00.0000000Z"));
  EXPECT_FALSE(DateTime::ParseRoundTrip("2024-05-01T10:00:00Z"));
}

TEST(DateTimeTest, FormatsWithALanguagesNames) {
  const DateTime time(2024, 3, 9, 0, 5, 7);
  // Hour 0 reads as 12 AM on the twelve-hour clock.
  EXPECT_EQ(FormatDate(time, "ddd dd-MMM-yy h:mm:ss tt"), "Sat 09-Mar-24 12:05:07 AM");
  DateNames spanish{.monthDay = "d 'de' MMMM"};
  spanish.months[2] = "marzo";
  EXPECT_EQ(FormatDate(time, "M", spanish), "9 de marzo");
  // The backslash makes the second d a plain letter, and a quote left open runs to the end of the
  // pattern.
  EXPECT_EQ(FormatDate(time, "d\\d 'open"), "9d open");
}

}  // namespace
}  // namespace zen
