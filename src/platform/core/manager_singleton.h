#pragma once

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace zen {

/// A component of which one per type is registered. `T` is the deriving class.
template <class T>
class RegisteredComponent : public Component {
 public:
  /// Tests false while there is none.
  static Ref<T> Instance() { return Slot<Registration>().instance; }
  static void SetInstance(Ref<T> instance) { Slot<Registration>().instance = std::move(instance); }

 private:
  struct Registration {
    Ref<T> instance;
  };
};

/// Single in its scene: a second one is logged and takes the first one's place.
template <class T>
class ManagerSingleton : public RegisteredComponent<T> {
 protected:
  /// A class with a creation step of its own calls RegisterInstance from there.
  void OnCreate() override { RegisterInstance(); }

  void RegisterInstance() {
    if (this->Instance()) Log::Error("Singleton '{}' trying initialise twice!", TypeName(typeid(T)));
    this->SetInstance(static_cast<T&>(*this));
  }
};

/// Single in the process: the first one survives scene changes, and a later one destroys its own node.
template <class T>
class PersistentManagerSingleton : public RegisteredComponent<T> {
 protected:
  /// A class with a creation step of its own calls RegisterInstance from there.
  void OnCreate() override { RegisterInstance(); }

  /// Whether this one became the instance.
  bool RegisterInstance() {
    if (this->Instance()) {
      this->GetNode().Destroy();
      return false;
    }
    this->SetInstance(static_cast<T&>(*this));
    this->GetNode().MakePersistent();
    return true;
  }
};

}  // namespace zen
