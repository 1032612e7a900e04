#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace zen::levelpack {

/// A component that a scene holds once. The first one made registers itself for as long as it lives; a later one
/// keeps running, unregistered. Overrides of the creation step run this one first.
template <class T>
class SingletonComponent : public Component {
 public:
  /// The registered one, or else the first active one in the stage, which is then registered. Null, with a warning,
  /// when there is none: callers skip what they meant to do with it.
  static T* Instance() {
    Ref<T>& instance = Slot<Registration>().instance;
    if (!instance) {
      if (T* found = Slot<Stage>().Find<T>()) instance = *found;
    }
    if (!instance) {
      Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName(typeid(T)));
    }
    return instance.Get();
  }

  /// Whether one is registered, without searching.
  static bool Exists() { return static_cast<bool>(Slot<Registration>().instance); }
  /// The registered one, or null, without searching or warning: for callers to whom its absence is ordinary.
  static T* Registered() { return Slot<Registration>().instance.Get(); }

  /// Registers this one unless another is: then it warns and leaves the first.
  bool SetInstance() {
    Ref<T>& instance = Slot<Registration>().instance;
    T& self = static_cast<T&>(*this);
    if (instance && instance.Get() != &self) {
      Log::Warning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
      return false;
    }
    instance = self;
    return true;
  }

 protected:
  void OnCreate() override { SetInstance(); }

 private:
  struct Registration {
    Ref<T> instance;
  };
};

}  // namespace zen::levelpack
