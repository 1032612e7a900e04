#pragma once

#include <concepts>
#include <ranges>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace zen::EnumerableExtensions {

/// The action takes the element, and its index too if it has a parameter for that.
template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  for (int index = 0; auto&& element : sequence) {
    if constexpr (std::invocable<Action&, decltype(element), int>) {
      action(element, index++);
    } else {
      action(element);
    }
  }
}

/// Drawn from the games' shared generator. Throws std::logic_error for an empty sequence.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(Sequence&& sequence) {
  const auto count = static_cast<int>(std::ranges::distance(sequence));
  if (count == 0) throw std::logic_error("The sequence has no elements");
  return *std::ranges::next(std::ranges::begin(sequence), Slot<Random>().Range(0, count));
}

}  // namespace zen::EnumerableExtensions
