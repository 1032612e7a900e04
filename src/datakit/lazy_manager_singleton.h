#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace zen {

/// A component of which the first one made registers itself while it lives; later ones stay quietly unregistered.
/// The first read of `Instance` initialises the registered one, and no other is ever initialised.
template <class T>
class LazyManagerSingleton : public Component {
 public:
  /// Tests false while none is registered.
  static Ref<T> Instance() {
    Registration& registration = Slot<Registration>();
    if (registration.instance && !registration.isInitialized) {
      static_cast<LazyManagerSingleton&>(*registration.instance).Initialize();
      registration.isInitialized = true;
    }
    return registration.instance;
  }

 protected:
  virtual void Initialize() {}

  void OnCreate() override {
    Registration& registration = Slot<Registration>();
    if (!registration.instance) registration.instance = static_cast<T&>(*this);
  }

 private:
  struct Registration {
    Ref<T> instance;
    bool isInitialized = false;
  };
};

}  // namespace zen
