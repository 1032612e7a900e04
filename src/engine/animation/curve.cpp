#include "engine/animation/curve.h"

#include <algorithm>
#include <iterator>

namespace zen {

Curve::Curve(const std::vector<Key>& keys) {
  for (const Key& key : keys) keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
}

float Curve::operator()(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, Portion(time, last.time, next->time)));
}

}  // namespace zen
