#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace zen {

enum class DateKind { Unspecified, Utc, Local };

/// A reading of a calendar and clock from year 1 to 9999, in ticks of 100 ns, that knows whose clock it is.
/// Comparison and subtraction look at the readings alone. What would leave the range throws std::out_of_range.
class DateTime {
 public:
  /// The same as Min().
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, DateKind kind = DateKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind = DateKind::Unspecified);
  explicit DateTime(std::chrono::sys_time<Ticks> utc);

  /// Ticks count from the beginning of year 1.
  static DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime UnixEpoch() { return {1970, 1, 1, DateKind::Utc}; }

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime Today() { return Now().Date(); }
  static int DaysInMonth(int year, int month);

  /// ISO 8601: a date, then optionally "T" or a space and a time. "Z" gives UTC, an offset the same moment in local
  /// time, and neither an unspecified kind.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Only the form that ToRoundTrip writes.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  std::int64_t TickCount() const { return ticks_.count(); }
  DateKind Kind() const { return kind_; }
  int Year() const { return static_cast<int>(Calendar().year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
  int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
  int Hour() const { return static_cast<int>(TimeOfDay() / std::chrono::hours{1}); }
  int Minute() const { return static_cast<int>(TimeOfDay() / std::chrono::minutes{1} % 60); }
  int Second() const { return static_cast<int>(TimeOfDay() / std::chrono::seconds{1} % 60); }
  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const { return static_cast<int>(std::chrono::weekday(Calendar()).c_encoding()); }
  int DayOfYear() const;
  Ticks TimeOfDay() const { return ticks_ % std::chrono::days{1}; }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  DateTime FirstOfMonth() const { return {Year(), Month(), 1, kind_}; }
  /// The time since 1970 began, the reading taken as UTC.
  Ticks SinceUnixEpoch() const { return *this - UnixEpoch(); }

  DateTime WithKind(DateKind kind) const { return FromTicks(TickCount(), kind); }
  /// An unspecified kind counts as local here, and as UTC in ToLocal. Both stop at the ends of the range.
  DateTime ToUtc() const;
  DateTime ToLocal() const;
  /// How far ahead of UTC this reading's clock is.
  std::chrono::seconds UtcOffset() const;

  DateTime AddDays(std::int64_t days) const { return *this + std::chrono::duration<double, std::ratio<86400>>(days); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(std::int64_t months) const;
  DateTime AddYears(int years) const { return AddMonths(std::int64_t{years} * 12); }

  /// Exact for any duration that can stay within the range.
  using Span = std::chrono::duration<long double, Ticks::period>;
  DateTime operator+(Span span) const;
  DateTime operator-(Span span) const { return *this + -span; }
  DateTime& operator+=(Span span) { return *this = *this + span; }
  Ticks operator-(const DateTime& other) const { return ticks_ - other.ticks_; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return TickCount() <=> other.TickCount(); }

  /// 2024-05-01T10:00:00.5000000Z: seven decimals, then "Z", the local offset or nothing, by kind.
  std::string ToRoundTrip() const;
  /// 2024-05-01T10:00:00.5Z: the same without trailing zeros.
  std::string ToIso() const;

 private:
  std::chrono::year_month_day Calendar() const;
  DateTime Shifted(Ticks by, DateKind kind) const;

  Ticks ticks_{0};
  DateKind kind_ = DateKind::Unspecified;
};

}  // namespace zen
