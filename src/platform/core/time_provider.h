#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "engine/core/date_time.h"

namespace zen {

/// A clock's reading, and how far that clock is ahead of UTC.
struct OffsetTime {
  DateTime Reading;
  std::chrono::seconds Offset{0};
};

/// Gives a zone's offset from UTC at a moment in UTC.
using TimeZone = std::function<std::chrono::seconds(DateTime)>;

/// The current time, asked of an object that a test can replace.
class TimeProvider {
 public:
  virtual ~TimeProvider() = default;

  static TimeProvider& System();

  virtual DateTime GetUtcNow() { return DateTime::UtcNow(); }
  virtual TimeZone LocalTimeZone() const;
  /// The reading stops at the ends of the calendar. Throws std::logic_error without a zone.
  OffsetTime GetLocalNow();

 protected:
  TimeProvider() = default;
};

class SystemTimeProvider final : public TimeProvider {};

/// A time that moves only when told to, in the UTC zone at first.
class FakeTimeProvider : public TimeProvider {
 public:
  explicit FakeTimeProvider(DateTime start = {2000, 1, 1, DateKind::Utc}) : start_(start.ToUtc()), now_(start_) {}

  /// Each read moves the time on by the auto-advance amount, after answering.
  DateTime GetUtcNow() override { return std::exchange(now_, now_ + autoAdvanceAmount_); }
  /// Throws std::invalid_argument for an earlier time.
  void SetUtcNow(DateTime value);
  void Advance(Ticks delta) { now_ += delta; }

  DateTime Start() const { return start_; }
  Ticks AutoAdvanceAmount() const { return autoAdvanceAmount_; }
  void SetAutoAdvanceAmount(Ticks amount) { autoAdvanceAmount_ = amount; }
  TimeZone LocalTimeZone() const override { return localTimeZone_; }
  void SetLocalTimeZone(TimeZone zone) { localTimeZone_ = std::move(zone); }

 private:
  DateTime start_, now_;
  Ticks autoAdvanceAmount_{0};
  TimeZone localTimeZone_ = [](DateTime) { return std::chrono::seconds{0}; };
};

}  // namespace zen
