#pragma once

#include "engine/core/runtime.h"

namespace zen {

/// One shared instance, made on first use and kept for the run. A subclass may also be made directly, which shares
/// nothing.
template <class T>
class SingletonLazyCreator {
 public:
  static T& Instance() { return Slot<T>(); }
};

}  // namespace zen
