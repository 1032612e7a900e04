#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace zen {

/// What `dynamic_cast<T*>` gives for a component. The passes over the stage ask it of every component of every node,
/// frame after frame, and a cast that fails walks the whole class tree each time. So the answer is kept for each class,
/// by its index: where a T lies inside an object of that class is the same for every object of it, or there is none.
/// Only the main thread touches components.
template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  struct Answer {
    bool isKnown = false;
    bool isBase = false;
    std::int32_t offset = 0;
  };
  static std::vector<Answer> answers;
  const std::size_t index = component->ClassIndex();
  if (index >= answers.size()) answers.resize(index + 1);
  Answer& known = answers[index];
  if (!known.isKnown) {
    known.isKnown = true;
    if (T* cast = dynamic_cast<T*>(component)) {
      known.isBase = true;
      known.offset = static_cast<std::int32_t>(reinterpret_cast<const std::byte*>(cast) -
                                               reinterpret_cast<const std::byte*>(component));
    }
  }
  if (!known.isBase) return nullptr;
  using Byte = std::conditional_t<std::is_const_v<T>, const std::byte, std::byte>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + known.offset);
}

template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace zen
