#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace zen {

/// Equal but for rounding: to within a millionth of the larger.
inline bool Approximately(float a, float b) {
  constexpr float kNearZero = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), kNearZero);
}

}  // namespace zen
