/*
 * Keeps keys sorted by time and finds the two around the time asked for, then blends them by ease
 * or, where a slope is given, by a cubic.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <iterator>

namespace zen {

Curve::Curve(const std::vector<Key>& keys) {
  // Keys of equal time keep their given order, which makes a jump: from that time on the later one
  // counts.
  for (const Key& key : keys) keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
}

float Curve::operator()(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  const float progress = Portion(time, last.time, next->time);
  if (!last.outSlope && !next->inSlope) return Lerp(last.value, next->value, Eased(next->ease, progress));

  // Hermite's cubic, with the slopes measured over the whole stretch.
  const float span = next->time - last.time, rise = next->value - last.value;
  // The cubic runs over 0 to 1, so slopes are scaled by the stretch: slope 3 over 0.7 becomes 2.1.
  const float leave = last.outSlope.value_or(rise / span) * span, arrive = next->inSlope.value_or(rise / span) * span;
  const float t = progress, t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * last.value + (t3 - 2 * t2 + t) * leave + (-2 * t3 + 3 * t2) * next->value +
         (t3 - t2) * arrive;
}

}  // namespace zen
