/*
 * Tells the time from the system's clocks, or from counters of its own once virtual. BeginFrame,
 * called once a frame, moves the virtual clock on and then derives the frame and game time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace zen {

Seconds Clock::RealTime() const {
  if (virtualUtc_) return virtualTime_;
  return std::chrono::steady_clock::now() - start_;
}

std::chrono::sys_time<Ticks> Clock::Utc() const {
  return virtualUtc_ ? *virtualUtc_ : std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::UtcOffsetAt(std::chrono::sys_seconds moment) const {
  if (fixedOffset_) return *fixedOffset_;
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  // localtime_r need not reread the zone by itself, so tzset does it.
  tzset();
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void Clock::MakeVirtual(std::chrono::sys_time<Ticks> utc) { virtualUtc_ = utc; }

void Clock::Skip(Seconds span) {
  if (!virtualUtc_) return;
  const auto ticks = std::chrono::round<Ticks>(span);
  virtualTime_ += ticks;
  *virtualUtc_ += ticks;
}

void Clock::BeginFrame() {
  Skip(kVirtualFrame);
  const Seconds now = RealTime();
  const Seconds elapsed = now - std::exchange(lastFrameAt_, now);
  // After a stall of 3 s the frame counts as 0.1 s; a virtual frame has a fixed length.
  unscaledFrameTime_ = virtualUtc_ ? kVirtualFrame : std::min<Seconds>(elapsed, kLongestFrame);
  frameTime_ = unscaledFrameTime_ * timeScale_;
  gameTime_ += frameTime_;
  ++frameCount_;
}

}  // namespace zen
