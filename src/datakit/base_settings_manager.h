#pragma once

#include "engine/core/task.h"
#include "platform/core/manager_singleton.h"

namespace zen {

/// The base of a settings manager that is single in its scene: ready once its creation step has initialised it.
template <class T>
class BaseSettingsManager : public ManagerSingleton<T> {
 public:
  /// Ends once the manager is initialised; never, when its initialisation failed.
  Task<> WaitReady() const { return ready_.GetTask(); }
  Task<> RefreshFromServer(bool /*hard*/) { return {}; }

 protected:
  virtual void Initialize() = 0;

  void OnCreate() override {
    ManagerSingleton<T>::OnCreate();
    Initialize();
    ready_.Complete();
  }

 private:
  CompletionSource<> ready_;
};

}  // namespace zen
