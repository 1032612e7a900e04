/*
 * Draws numbers by adding a fixed step to a 64-bit state and mixing the result. The floats and
 * ranges are derived from `Bits`, one draw each, except that an empty integer range uses none.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace zen {

Random::Random() {
  std::random_device system;
  state_ = std::uniform_int_distribution<std::uint64_t>()(system);
}

namespace {

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;

}  // namespace

// Each draw adds `kStep` once, so one multiplication, wrapping at 64 bits, equals that many draws.
void Random::Skip(std::uint64_t draws) { state_ += draws * kStep; }

std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += kStep;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::Value() {
  // 24 bits fit a float exactly, so both 0 and 1 can come out.
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  return static_cast<float>(Bits() & kLargest) / kLargest;
}

int Random::Range(int min, int limit) {
  if (limit <= min) return min;
  // Widened first, as the span of two ints can exceed an int. For -2 and 3 the count is 5, giving
  // -2 to 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

}  // namespace zen
