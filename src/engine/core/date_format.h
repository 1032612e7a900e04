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
  std::array<std::string, 12> short_months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 7> days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> short_days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::string month_day = "MMMM d";
  std::string year_month = "MMMM yyyy";
  std::string short_date = "M/d/yyyy";
  std::string long_date = "dddd, MMMM d, yyyy";
  std::string short_time = "h:mm tt";
  std::string long_time = "h:mm:ss tt";

  void Fields(auto& field) {
    field("months", months);
    field("short_months", short_months);
    field("days", days);
    field("short_days", short_days);
    field("month_day", month_day);
    field("year_month", year_month);
    field("short_date", short_date);
    field("long_date", long_date);
    field("short_time", short_time);
    field("long_time", long_time);
  }
};

/// What a one-letter pattern stands for: "M" month and day, "Y" year and month, "d" and "D" dates, "t" and "T" times,
/// "g" and "G" (or nothing) both, "s" sortable, "O" round trip. Any other pattern is given back.
std::string ExpandDatePattern(std::string_view pattern, const DateNames& names = {});

/// A date by a pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h tt, mm m, ss s, f (decimals), F (decimals
/// without trailing zeros), zzz (offset) and K (kind). Other signs, 'quoted' text and \escaped signs stand as they are.
std::string FormatDate(DateTime time, std::string_view pattern, const DateNames& names = {});

}  // namespace zen
