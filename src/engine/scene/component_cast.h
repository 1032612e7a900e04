#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace zen {

/// What `dynamic_cast<T*>` gives for a component. The passes over the stage ask it of every component of every node,
/// frame after frame, and a cast that fails walks the whole class tree each time. So the answer is kept for each class:
/// where a T lies inside an object of that class is the same for every object of it, or there is none. Only the
/// main thread touches components.
template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
  const auto [known, isNew] = offsets.try_emplace(&typeid(*component));
  if (isNew) {
    if (T* cast = dynamic_cast<T*>(component)) {
      known->second = reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(component);
    }
  }
  if (!known->second) return nullptr;
  using Byte = std::conditional_t<std::is_const_v<T>, const std::byte, std::byte>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + *known->second);
}

template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace zen
