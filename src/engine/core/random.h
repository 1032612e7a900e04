#pragma once

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace zen {

/// A seedable source of chance (SplitMix64): a seed gives the same draws with every compiler and library.
/// `Slot<Random>()` is the one that the games share.
class Random {
 public:
  /// Seeded by the system.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }
  /// Goes on as if so many draws had been made.
  void Skip(std::uint64_t draws);

  std::uint64_t Bits();
  /// From 0 to 1, both included.
  float Value();
  /// From `min` up to but not including `limit`; `min` when there is no such number.
  int Range(int min, int limit);
  /// From `min` to `max`, both included.
  float Range(float min, float max);

  void Shuffle(std::ranges::random_access_range auto&& items) {
    const auto first = std::ranges::begin(items);
    for (int count = static_cast<int>(std::ranges::size(items)); count > 1; --count) {
      std::ranges::iter_swap(first + (count - 1), first + Range(0, count));
    }
  }

  /// A copy of one of the items. Throws std::out_of_range when there are none.
  template <std::ranges::sized_range Items>
  std::ranges::range_value_t<Items> Pick(const Items& items) {
    if (std::ranges::empty(items)) throw std::out_of_range("There is nothing to pick from");
    return *std::ranges::next(std::ranges::begin(items), Range(0, static_cast<int>(std::ranges::size(items))));
  }

 private:
  std::uint64_t state_;
};

}  // namespace zen
