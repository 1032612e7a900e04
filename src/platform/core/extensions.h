#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"

namespace zen {

namespace ActionExtensions {

/// A handler that throws is logged and the others still run, as with every signal.
template <class... Args>
void SafeInvoke(const Signal<Args...>& event, std::type_identity_t<Args>... args) {
  event.Raise(args...);
}

}  // namespace ActionExtensions

namespace DictionaryEx {

/// The same entries in the same order, each value widened to `Value`.
template <class Value, class Map>
std::optional<OrderedMap<std::string, Value>> ToObjDictionary(const std::optional<Map>& source) {
  if (!source) return std::nullopt;
  OrderedMap<std::string, Value> widened;
  for (const auto& [key, value] : *source) widened.insert_or_assign(key, Value(value));
  return widened;
}

}  // namespace DictionaryEx
}  // namespace zen
