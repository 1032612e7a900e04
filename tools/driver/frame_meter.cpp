/*
 * Sums up the frames counted by processor time, walking the map from the fastest to the slowest,
 * and empties the meter.
 */
#include "driver/frame_meter.h"

#include <ctime>
#include <utility>

namespace zen {

FrameStats FrameMeter::Take() {
  FrameStats stats{.framesChanged = std::exchange(changed_, 0), .drawCallsMax = std::exchange(drawCallsMax_, 0)};
  for (const auto& [time, count] : framesByTime_) stats.frames += count;
  std::int64_t faster = 0;
  for (const auto& [time, count] : std::exchange(framesByTime_, {})) {
    stats.frameMsMax = std::chrono::duration<double, std::milli>(time).count();
    // Of 100 frames, 98 at 1 ms and 2 at 9 ms give 9, as 9800 < 9900; with 99 at 1 ms it stays 1.
    if (faster * 100 < stats.frames * 99) stats.frameMsP99 = stats.frameMsMax;
    stats.totalMs += stats.frameMsMax * static_cast<double>(count);
    faster += count;
  }
  return stats;
}

std::chrono::microseconds FrameMeter::ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_nsec / 1000);
}

}  // namespace zen
