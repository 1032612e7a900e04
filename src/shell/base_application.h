#pragma once

#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {

/// The root object of a scene. Its creation starts the platform's services, and its start the scene's own life.
/// Add it before everything else in the scene, with the navigation stack under its node.
class BaseApplication : public RegisteredComponent<BaseApplication> {
 public:
  static constexpr char EnableLogsPrefsKey[] = "VNT_SDK_EnableDebugLogs";

  /// The scene's application, when it is a `T`.
  template <class T>
  static Ref<T> InstanceAs() {
    return dynamic_cast<T*>(Instance().Get());
  }

  static bool EnableDebugLogs();
  static void SetEnableDebugLogs(bool enabled);
  static void ToggleDebugLogs() { SetEnableDebugLogs(!EnableDebugLogs()); }

  /// Known from `AppStart` on.
  Ref<INavigation> Navigation;

 protected:
  void OnCreate() override;
  void OnStart() override { AppStart(); }
  /// An override calls this one first.
  virtual void AppStart();

  /// For the update step of an application that polls the back key: hands a press to the top screen, whether input
  /// is blocked or not.
  void ForwardBackKey() const;

 private:
  static void UpdateDebugLogsSettings();
};

}  // namespace zen
