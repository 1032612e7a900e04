/*
 * Fills a table of 55 numbers from the seed, then draws each result by subtracting one entry from
 * another and storing the difference back.
 */
#include "platform/device/subtractive_random.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zen {
namespace {

constexpr std::int32_t kModulus = 2147483647;

// Large seeds overflow 32 bits here, and their sequences depend on that wrapping round.
std::int32_t Difference(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(std::int64_t{a} - b); }
std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // The lower limit is needed because the absolute value of the smallest 32-bit number does not
  // fit. A seed and its negative give the same sequence.
  std::int32_t previous = 161803398 - std::abs(std::max(seed, -kModulus));
  std::int32_t next = 1;
  table_[kEntries] = previous;
  for (std::size_t i = 1; i < kEntries; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each place from 1 to 54
    // once.
    table_[21 * i % kEntries] = next;
    previous = std::exchange(next, Lifted(Difference(previous, next)));
  }
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 1; i <= kEntries; ++i)
      table_[i] = Lifted(Difference(table_[i], table_[1 + (i + 30) % kEntries]));
  }
}

double SubtractiveRandom::NextDouble() {
  first_ = first_ % kEntries + 1;
  second_ = second_ % kEntries + 1;
  // The cap keeps the result below 1.
  table_[first_] = Lifted(std::min(Difference(table_[first_], table_[second_]), kModulus - 1));
  return table_[first_] * (1.0 / kModulus);
}

}  // namespace zen
