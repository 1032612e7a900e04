#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace zen {

/// The nearest whole number, a half going to the even one: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Unlike
/// `std::nearbyint`, it does not depend on the thread's rounding mode.
template <std::floating_point T>
T RoundHalfToEven(T value) {
  if (std::abs(value - std::trunc(value)) != T(0.5)) return std::round(value);
  return 2 * std::round(value / 2);
}

/// A whole number as an `int`: one beyond the range of `int` gives the nearer end of it, and a NaN gives 0.
template <std::floating_point T>
int WholeToInt(T whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<T>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (whole >= static_cast<T>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

/// The same, as an `int`. A value beyond the range of `int` gives the nearer end of it, and a NaN gives 0.
template <std::floating_point T>
int RoundToInt(T value) {
  return std::isnan(value) ? 0 : WholeToInt(RoundHalfToEven(value));
}

/// The whole part, toward zero, as an `int`, with the ends of `RoundToInt`.
template <std::floating_point T>
int TruncateToInt(T value) {
  return WholeToInt(std::trunc(value));
}

/// The sum, or the nearer end of the type's range when it lies beyond: a count read from a damaged save can grow no
/// further, and never wraps.
template <std::integral T>
T AddClamped(T value, T added) {
  T sum{};
  if (!__builtin_add_overflow(value, added, &sum)) return sum;
  return added > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The product, or the nearer end of the type's range when it lies beyond, as with `AddClamped`.
template <std::integral T>
T MultiplyClamped(T value, T factor) {
  T product{};
  if (!__builtin_mul_overflow(value, factor, &product)) return product;
  return (value < 0) != (factor < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace zen
