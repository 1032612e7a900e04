#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zen {

/// Knuth's subtractive generator. Daily puzzles are drawn from it, so the sequence of a seed must never change.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);

  /// From 0 up to but not including 1.
  double NextDouble();

 private:
  static constexpr std::size_t kEntries = 55;

  /// Counted from 1.
  std::array<std::int32_t, kEntries + 1> table_{};
  std::size_t first_ = 0, second_ = 21;
};

}  // namespace zen
