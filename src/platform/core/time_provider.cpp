/*
 * Supplies the system clock's zone, derives local time from UTC, and guards the fake clock against
 * moving backwards.
 */
#include "platform/core/time_provider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"

namespace zen {

TimeProvider& TimeProvider::System() { return Slot<SystemTimeProvider>(); }

TimeZone TimeProvider::LocalTimeZone() const {
  return [](DateTime utc) {
    return Slot<Clock>().UtcOffsetAt(std::chrono::sys_seconds(floor<std::chrono::seconds>(utc.SinceUnixEpoch())));
  };
}

OffsetTime TimeProvider::GetLocalNow() {
  const DateTime utc = GetUtcNow();
  const TimeZone zone = LocalTimeZone();
  if (!zone) throw std::logic_error("The operation cannot be performed when TimeProvider.LocalTimeZone is null.");
  const std::chrono::seconds offset = zone(utc);
  if (offset == 0s) return {utc, offset};
  // One hour before DateTime::Max, an offset of two hours is cut to a shift of one, so the
  // addition cannot leave the calendar. The returned Offset still says two hours.
  const Ticks shift = std::clamp<Ticks>(offset, DateTime::Min() - utc, DateTime::Max() - utc);
  return {(utc + shift).WithKind(DateKind::Unspecified), offset};
}

void FakeTimeProvider::SetUtcNow(DateTime value) {
  // Both sides are compared in UTC, and setting the current time again is allowed.
  if (value.ToUtc() < now_)
    throw std::invalid_argument("Cannot go back in time. Current time is " + now_.ToIso() + ".");
  now_ = value.ToUtc();
}

}  // namespace zen
