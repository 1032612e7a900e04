/*
 * Keeps a date as ticks since the start of year 1 and does its calendar work through std::chrono.
 * Construction, arithmetic and scanning report what is out of range by throwing, which Parse turns
 * into an empty result. Conversions between zones go through Shifted, which clamps instead.
 * Offsets come from the Clock slot, so a virtual or fixed zone applies here too.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/date_format.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"

namespace zen {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

constexpr chrono::sys_days kFirstDay = 1y / 1 / 1;
// The last tick before year 10000 begins.
constexpr Ticks kLastTick = chrono::sys_days(10000y / 1 / 1) - kFirstDay - Ticks{1};

void RequireInRange(bool in_range) {
  if (!in_range) throw std::out_of_range("The date or time is out of range");
}

chrono::seconds OffsetAt(Ticks utc) {
  return Slot<Clock>().UtcOffsetAt(chrono::floor<chrono::seconds>(kFirstDay + utc));
}

/// Takes the pieces of a date's text off its front. What is not there throws std::out_of_range.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Take(char sign) {
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes exactly that many digits and leaves further ones, which then fail as a wrong separator
  // or as leftover text. The count is checked first, so the parse has digits to read.
  int Number(std::size_t digits) {
    RequireInRange(DigitCount() >= digits);
    const int number = *ParseNumber<int>(rest_.substr(0, digits));
    rest_.remove_prefix(digits);
    return number;
  }

  int PairAfter(char separator) {
    RequireInRange(Take(separator));
    return Number(2);
  }

  // Brings the digits to seven, one for each decimal of a tick: "5" becomes 5000000 ticks, or half
  // a second, and digits after the seventh are dropped.
  Ticks Fraction() {
    std::string digits(rest_.substr(0, DigitCount()));
    RequireInRange(!digits.empty());
    rest_.remove_prefix(digits.size());
    digits.resize(7, '0');
    return Ticks{*ParseNumber<int>(digits)};
  }

  // Reads "+02", "+0200" and "+02:00" alike. The sign covers the minutes too, so "-05:30" is -330.
  chrono::minutes Offset() {
    const int sign = Take('-') ? -1 : 1;
    RequireInRange(sign < 0 || Take('+'));
    const int hours = Number(2);
    const int minutes = Take(':') || !AtEnd() ? Number(2) : 0;
    RequireInRange(hours < 24 && minutes < 60);
    return chrono::minutes{sign * (hours * 60 + minutes)};
  }

 private:
  std::size_t DigitCount() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

  std::string_view rest_;
};

// Each call takes its piece off the front, so the order of the reads is the order of the text.
// Anything left after a date alone is for the caller to notice.
DateTime Scan(Scanner& text) {
  const int year = text.Number(4), month = text.PairAfter('-'), day = text.PairAfter('-');
  if (!text.Take('T') && !text.Take(' ')) return {year, month, day};

  const int hour = text.Number(2), minute = text.PairAfter(':'), second = text.Take(':') ? text.Number(2) : 0;
  DateTime time(year, month, day, hour, minute, second);
  if (text.Take('.')) time += text.Fraction();
  if (text.AtEnd()) return time;
  if (text.Take('Z')) return time.WithKind(DateKind::Utc);

  // The first local hours of year 1 can lie before the first UTC hour, so no UTC reading is made on the way.
  const Ticks reading{time.TickCount()}, utc = reading - text.Offset();
  // 12:00+02:00 is 10:00 UTC, to which the local offset at that moment is added.
  return DateTime::FromTicks(std::clamp(utc + OffsetAt(utc), Ticks{0}, kLastTick).count(), DateKind::Local);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind_(kind) {
  // DaysInMonth checks the year and month itself, so a wrong month throws before the calendar is
  // asked.
  RequireInRange(day >= 1 && day <= DaysInMonth(year, month));
  RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
  ticks_ = chrono::sys_days(chrono::year{year} / month / day) - kFirstDay + hour * 1h + minute * 1min + second * 1s;
}

// UnixEpoch is of the UTC kind, and adding keeps the kind.
DateTime::DateTime(chrono::sys_time<Ticks> utc) : DateTime(UnixEpoch() + utc.time_since_epoch()) {}

DateTime DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
  // Checked here because Shifted would silently clamp.
  RequireInRange(ticks >= 0 && ticks <= kLastTick.count());
  return DateTime().Shifted(Ticks{ticks}, kind);
}

DateTime DateTime::Max() { return FromTicks(kLastTick.count()); }
DateTime DateTime::UtcNow() { return DateTime(Slot<Clock>().Utc()); }

int DateTime::DaysInMonth(int year, int month) {
  RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
  return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  try {
    Scanner scanner(Trim(text));
    const DateTime time = Scan(scanner);
    // Text left over after a valid date makes the whole invalid.
    return scanner.AtEnd() ? std::optional(time) : std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Compares digits and separators with the shape, so shorter text fails. An eighth decimal is
// refused too, as Parse would drop it; what follows the decimals is left to Parse.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00.0000000";
  const auto fits = [](char shape, char sign) { return shape == '0' ? sign >= '0' && sign <= '9' : sign == shape; };
  if (!std::ranges::equal(kShape, text.substr(0, kShape.size()), fits)) return std::nullopt;
  if (text.size() > kShape.size() && fits('0', text[kShape.size()])) return std::nullopt;
  return Parse(text);
}

// The division drops the time of day: any time on 1 February is 31 whole days after the year
// began, which gives 32.
int DateTime::DayOfYear() const { return static_cast<int>((*this - DateTime(Year(), 1, 1)) / chrono::days{1}) + 1; }

DateTime DateTime::ToUtc() const { return Shifted(-UtcOffset(), DateKind::Utc); }

DateTime DateTime::ToLocal() const {
  return kind_ == DateKind::Local ? *this : Shifted(OffsetAt(ticks_), DateKind::Local);
}

chrono::seconds DateTime::UtcOffset() const {
  // The zone is asked by UTC time, which a first guess at the offset finds closely enough.
  return kind_ == DateKind::Utc ? 0s : OffsetAt(ticks_ - OffsetAt(ticks_));
}

DateTime DateTime::AddMonths(std::int64_t months) const {
  RequireInRange(months > -120'000 && months < 120'000);
  // Counts months from year 0. 31 January 2024 plus one month is 24289, so year 2024 and month 2,
  // and the day becomes 29. An index below 12 means year 0 or earlier, which DaysInMonth refuses.
  const int index = Year() * 12 + Month() - 1 + static_cast<int>(months);
  const int year = index / 12, month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), kind_) + TimeOfDay();
}

DateTime DateTime::operator+(Span span) const {
  // Bounds the span before it is rounded to whole ticks, so neither the rounding nor the sum can
  // overflow. FromTicks then checks the sum.
  RequireInRange(chrono::abs(span) <= kLastTick);
  return FromTicks(TickCount() + std::llround(span.count()), kind_);
}

std::string DateTime::ToRoundTrip() const { return FormatDate(*this, "O"); }
std::string DateTime::ToIso() const { return FormatDate(*this, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

chrono::year_month_day DateTime::Calendar() const { return kFirstDay + chrono::floor<chrono::days>(ticks_); }

// Stops at the ends of the range, so Min and Max can be converted between zones without throwing.
DateTime DateTime::Shifted(Ticks by, DateKind kind) const {
  DateTime shifted;
  shifted.ticks_ = std::clamp(ticks_ + by, Ticks{0}, kLastTick);
  shifted.kind_ = kind;
  return shifted;
}

}  // namespace zen
