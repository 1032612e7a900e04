#pragma once

#include <cmath>

#include "engine/core/clock.h"

/// The counts and the play time that every saved game holds.
namespace zen::Small {

/// Whether a stored count of moves or points can be true. Such a count is far from overflowing.
constexpr bool IsSoundCount(int count) { return count >= 0 && count <= 1'000'000'000; }
inline bool IsSoundTime(float seconds) { return std::isfinite(seconds) && seconds >= 0; }

/// Adds a frame to a play time, and tells whether a whole second was passed: the moment to save.
inline bool AdvancePlayTime(float& seconds, Seconds frame) {
  const float before = seconds;
  seconds += static_cast<float>(frame.count());
  return std::floor(seconds) > std::floor(before);
}

}  // namespace zen::Small
