#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zen {

using namespace std::chrono_literals;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Seconds = std::chrono::duration<double>;

/// The source of all time. A slot. It follows the system's clocks until it is made virtual.
class Clock {
 public:
  /// A frame of the virtual clock, rounded up so that sixty of them make a full second.
  static constexpr Ticks kVirtualFrame{166'667};
  /// The most that one frame adds to the game time, however long it took.
  static constexpr Ticks kLongestFrame = 100ms;

  /// Runs only from frame to frame, at the time scale; it stands still while the app is paused.
  Seconds GameTime() const { return gameTime_; }
  /// The game time that this frame added.
  Seconds FrameTime() const { return frameTime_; }
  Seconds UnscaledFrameTime() const { return unscaledFrameTime_; }
  /// Since the engine started, pauses included.
  Seconds RealTime() const;
  std::int64_t FrameCount() const { return frameCount_; }

  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale; }

  std::chrono::sys_time<Ticks> Utc() const;
  /// How far the local zone is ahead of UTC at that moment.
  std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment) const;
  /// Replaces the system's zone with a fixed one.
  void SetUtcOffset(std::chrono::seconds offset) { fixedOffset_ = offset; }

  /// From now on time passes only by frames and by `Skip`. Called again, it sets the date as a user would.
  void MakeVirtual(std::chrono::sys_time<Ticks> utc);
  /// Lets real time pass on the virtual clock without a frame.
  void Skip(Seconds span);

  void BeginFrame();

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::optional<std::chrono::sys_time<Ticks>> virtualUtc_;
  std::optional<std::chrono::seconds> fixedOffset_;
  Ticks virtualTime_{0};
  Seconds lastFrameAt_{0};
  Seconds gameTime_{0};
  Seconds frameTime_{0};
  Seconds unscaledFrameTime_{0};
  std::int64_t frameCount_ = 0;
  double timeScale_ = 1;
};

}  // namespace zen
