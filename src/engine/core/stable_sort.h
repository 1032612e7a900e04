#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <ranges>
#include <utility>
#include <vector>

namespace zen {

/// Sorts by the projected keys, ascending, and keeps equal keys in their order. It allocates one index per item and
/// works on every standard library, also where the library's own stable sort is marked deprecated.
template <std::ranges::random_access_range Range, class Projection = std::identity>
void StableSort(Range&& items, Projection projection = {}) {
  const auto first = std::ranges::begin(items);
  const std::size_t count = std::ranges::size(items);
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    const auto& left = std::invoke(projection, first[a]);
    const auto& right = std::invoke(projection, first[b]);
    if (left < right) return true;
    if (right < left) return false;
    return a < b;
  });
  std::vector<std::ranges::range_value_t<Range>> sorted;
  sorted.reserve(count);
  for (std::size_t index : order) sorted.push_back(std::move(first[index]));
  std::ranges::move(sorted, first);
}

}  // namespace zen
