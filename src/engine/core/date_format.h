#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zen {

/// How a language writes dates; English unless filled otherwise. It is a JSON record, so a language table can hold it.
struct DateNames {
  std::array<std::string, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 7> days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> shortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::string monthDay = "MMMM d";
  std::string yearMonth = "MMMM yyyy";
  std::string shortDate = "M/d/yyyy";
  std::string longDate = "dddd, MMMM d, yyyy";
  std::string shortTime = "h:mm tt";
  std::string longTime = "h:mm:ss tt";

  void Fields(auto& field) {
    field("months", months);
    field("short_months", shortMonths);
    field("days", days);
    field("short_days", shortDays);
    field("month_day", monthDay);
    field("year_month", yearMonth);
    field("short_date", shortDate);
    field("long_date", longDate);
    field("short_time", shortTime);
    field("long_time", longTime);
  }
};

/// What a one-letter pattern stands for: "M" month and day, "Y" year and month, "d" and "D" dates, "t" and "T" times,
/// "g" and "G" (or nothing) both, "s" sortable, "O" round trip. Any other pattern is given back.
std::string ExpandDatePattern(std::string_view pattern, const DateNames& names = {});

/// A date by a pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h tt, mm m, ss s, f (decimals), F (decimals
/// without trailing zeros), zzz (offset) and K (kind). Other signs, 'quoted' text and \escaped signs stand as they are.
std::string FormatDate(DateTime time, std::string_view pattern, const DateNames& names = {});

}  // namespace zen
