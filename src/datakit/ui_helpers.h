#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakit/kit_waits.h"
#include "datakit/process_indicator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zen {

class ScrollView;

/// The kit's toolbox: values compared and copied through their JSON text, lists scrolled to an item, and small
/// helpers for tasks and processes.
namespace UIHelpers {

namespace detail {

template <class T>
bool IsAbsent(const T& value) {
  if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else {
    return false;
  }
}

}  // namespace detail

/// The same content gives the same text, so records are compared and copied through it. Throws `JsonError`.
template <class T>
std::string SerializedValue(const T& value) {
  return ToJsonText(value);
}

template <class T>
bool EqualsSerializedValues(const T& a, const T& b) {
  return SerializedValue(a) == SerializedValue(b);
}

/// A deep copy: a record behind a pointer comes back as another record, and an absent one as absent.
template <class T>
T CloneSerializedValues(const T& value) {
  return FromJsonText<T>(SerializedValue(value));
}

/// Whether `newValue` says something that `oldValue` does not: always, when there is no old value.
template <class T>
bool IsSerializedNewerValue(const T& oldValue, const T& newValue) {
  return detail::IsAbsent(oldValue) || !EqualsSerializedValues(oldValue, newValue);
}

/// Calls `action` with 0 to count - 1, in order.
void Repeat(int count, const std::function<void(int)>& action);

template <class T>
std::vector<T> Generate(int count, const std::function<T(int)>& action) {
  std::vector<T> items;
  for (int index = 0; index < count; ++index) items.push_back(action(index));
  return items;
}

/// The items in an order drawn from the game's chance: each draws a number, and equal numbers keep their order.
template <class T>
std::vector<T> Randomize(const std::vector<T>& source) {
  // The index keeps the order of equal draws.
  std::vector<std::pair<std::uint32_t, std::size_t>> drawn;
  for (std::size_t index = 0; index < source.size(); ++index) {
    drawn.emplace_back(static_cast<std::uint32_t>(Slot<Random>().Bits() >> 33), index);
  }
  std::ranges::sort(drawn);
  std::vector<T> items;
  for (const auto& [key, index] : drawn) items.push_back(source[index]);
  return items;
}

using TextMap = OrderedMap<std::string, std::string>;

/// Every pair of the maps that are there and not empty. Of fewer than two such maps it gives the first itself, or
/// null; a key in two of them throws `std::invalid_argument`.
std::shared_ptr<TextMap> DictsMerge(const std::vector<std::shared_ptr<TextMap>>& maps);

/// Scrolls the item's list, in `time` seconds, until the item's top lies `padding` below the list's top, but no
/// further than the list's end allows. Returns at once; a list that fits its view is left alone.
void VerticalScrollTo(Node& item, float padding, float time, std::optional<Curve> curve = std::nullopt);
/// The scroll itself: a touch stops it where it is. Stops any coasting first.
Task<> VerticalScrollProcess(Ref<ScrollView> scroll, float from, float to, float time, std::optional<Curve> curve);

/// Whether the item overlaps the view, grown about its centre by the given fractions; touching edges do not count.
bool IsVisibleAt(const Node& item, const Node& view, float expandHeightMnf = 0, float expandWidthMnf = 0);
/// Against the item's list; true for an item in none.
bool IsVisibleInScroll(const Node& item, float expandHeightMnf = 0, float expandWidthMnf = 0);

/// An active process that ends once the screen is gone, looked at every 100 ms.
std::shared_ptr<ProcessIndicator> LiveIndicator(Component& screen);

/// Ends when the task does, however it ends, or when the time is up; it never fails and never stops the task.
template <class T>
Task<> LimitTime(Task<T> task, float timeout) {
  task.State()->MarkObserved();
  co_await WhenAny(task, RealDelay(datakit::Milliseconds(timeout)));
}

/// The task's result when it succeeded in time, else `defaultValue`.
template <class T>
Task<T> LimitTime(Task<T> task, float timeout, T defaultValue) {
  co_await LimitTime(task, timeout);
  co_return task.Status() == TaskStatus::Completed ? task.Result() : defaultValue;
}

/// Gives the tween back once it has completed; it replaces the tween's completion callback.
Task<Tween> IsComplete(Tween tween);

}  // namespace UIHelpers
}  // namespace zen
