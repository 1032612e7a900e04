/*
 * Writes a date by a pattern. FormatDate first expands a one-letter pattern, then takes the result
 * apart from the front: quoted text and escaped signs are copied, and each run of one repeated
 * sign goes to Field, where the length of the run chooses the form.
 */
#include "engine/core/date_format.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace zen {
namespace {

// Fills up with zeros but does not cut: 2024 in three digits stays "2024".
std::string Padded(int number, std::size_t digits) { return fmt::format("{:0{}}", number, digits); }

std::string Offset(DateTime time) {
  const auto minutes = time.UtcOffset() / std::chrono::minutes{1};
  // The sign is written apart from the hours, because -30 minutes has 0 whole hours and would lose
  // it; this gives "-00:30".
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// Cuts and does not round. 0.05 s is 500000 ticks, padded to "0500000", so two decimals are "05".
// More than seven cannot be had.
std::string Decimals(DateTime time, std::size_t count) {
  return Padded(static_cast<int>((time.TimeOfDay() % std::chrono::seconds{1}).count()), 7).substr(0, count);
}

/// The text for a run of one repeated sign.
std::string Field(DateTime time, std::string_view run, const DateNames& names) {
  const std::size_t count = run.size();
  switch (run.front()) {
    case 'y':
      return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
    case 'M':
      if (count <= 2) return Padded(time.Month(), count);
      return (count == 3 ? names.shortMonths : names.months)[time.Month() - 1];
    case 'd':
      if (count <= 2) return Padded(time.Day(), count);
      return (count == 3 ? names.shortDays : names.days)[time.DayOfWeek()];
    case 'H':
      return Padded(time.Hour(), count);
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return Padded((time.Hour() + 11) % 12 + 1, count);
    case 't':
      return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
    case 'm':
      return Padded(time.Minute(), count);
    case 's':
      return Padded(time.Second(), count);
    case 'f':
      return Decimals(time, count);
    case 'F': {
      const std::string decimals = Decimals(time, count);
      // With nothing but zeros the search gives npos, and npos + 1 wraps to 0, which leaves an
      // empty text.
      return decimals.substr(0, decimals.find_last_not_of('0') + 1);
    }
    case 'z':
      return Offset(time);
    case 'K':
      return time.Kind() == DateKind::Utc ? "Z" : time.Kind() == DateKind::Local ? Offset(time) : "";
    default:
      return std::string(run);
  }
}

}  // namespace

// The whole pattern is compared, so "d" alone is the short date, while a "d" among other signs is
// the day's number.
std::string ExpandDatePattern(std::string_view pattern, const DateNames& names) {
  if (pattern == "M" || pattern == "m") return names.monthDay;
  if (pattern == "Y" || pattern == "y") return names.yearMonth;
  if (pattern == "d") return names.shortDate;
  if (pattern == "D") return names.longDate;
  if (pattern == "t") return names.shortTime;
  if (pattern == "T") return names.longTime;
  if (pattern == "g") return names.shortDate + ' ' + names.shortTime;
  if (pattern == "G" || pattern.empty()) return names.shortDate + ' ' + names.longTime;
  if (pattern == "s") return "yyyy-MM-ddTHH:mm:ss";
  if (pattern == "O" || pattern == "o") return "yyyy-MM-ddTHH:mm:ss.fffffffK";
  return std::string(pattern);
}

std::string FormatDate(DateTime time, std::string_view pattern, const DateNames& names) {
  const std::string expanded = ExpandDatePattern(pattern, names);
  std::string text;
  for (std::string_view rest = expanded; !rest.empty();) {
    const char sign = rest.front();
    std::size_t length = 0;
    if (sign == '\'' || sign == '"') {
      // For 'at' the closing quote is at 3, so 4 signs are taken and 2 copied. An unclosed quote
      // runs to the end of the pattern.
      length = std::min(rest.find(sign, 1), rest.size()) + 1;
      text += rest.substr(1, length - 2);
    } else if (sign == '\\') {
      length = 2;
      text += rest.substr(1, 1);
    } else {
      // This is npos when the run reaches the end; substr and the min below both cope with that.
      length = rest.find_first_not_of(sign);
      const std::string field = Field(time, rest.substr(0, length), names);
      // A whole second leaves no decimals, so the point already written goes too: "10:00:00."
      // becomes "10:00:00".
      if (sign == 'F' && field.empty() && text.ends_with('.')) text.pop_back();
      text += field;
    }
    rest.remove_prefix(std::min(length, rest.size()));
  }
  return text;
}

}  // namespace zen
