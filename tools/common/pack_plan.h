#pragma once

#include <cmath>

namespace zen::levels {

/// The value of a figure that rises from `first` at a pack's first level to `last` at its last, at level `index` of
/// `count`. A pack of one level has `first`.
template <class T>
T Between(T first, T last, int index, int count) {
  return count <= 1 ? first : first + (last - first) * static_cast<T>(index) / static_cast<T>(count - 1);
}

/// The same for a whole number, rounded to the nearest, halves away from zero.
inline int RoundedBetween(int first, int last, int index, int count) {
  return static_cast<int>(std::lround(Between<double>(first, last, index, count)));
}

}  // namespace zen::levels
