#pragma once

#include <memory>

#include "ads/push/permission_status.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace zen {

class IPushNotificationsPermissions {
 public:
  virtual ~IPushNotificationsPermissions() = default;

  /// A change that it causes is announced before the task completes.
  virtual Task<zen::PermissionStatus> RequestPermission() = 0;
  virtual zen::PermissionStatus PermissionStatus() const = 0;
  virtual void Init() = 0;

  Signal<zen::PermissionStatus> PermissionStatusChanged;
};

/// Remembers the status from run to run, so that a change made in the system's settings is announced once: at the
/// next start, or when the focus is back.
class CachedPushNotificationsPermissions : public IPushNotificationsPermissions, public Object {
 public:
  static constexpr char CachedPermissionStatusPrefsKey[] = "VNT_PushNotifications_CachedPermissionStatus";

  static zen::PermissionStatus CachedPermissionStatus();
  void Init() override;

 protected:
  void CheckPermissionStatusChanged(zen::PermissionStatus status);
};

/// Until the first request the status is not determined, whatever the system says.
class AndroidPushNotificationsPermissions final : public CachedPushNotificationsPermissions {
 public:
  static constexpr char PermissionWasRequestedPrefsKey[] = "VNT_PushNotifications_Android_PermissionWasRequested";

  static bool PermissionWasRequested();
  Task<zen::PermissionStatus> RequestPermission() override;
  zen::PermissionStatus PermissionStatus() const override;
};

class DummyPushNotificationsPermissions final : public IPushNotificationsPermissions {
 public:
  Task<zen::PermissionStatus> RequestPermission() override { co_return PermissionStatus(); }
  zen::PermissionStatus PermissionStatus() const override { return zen::PermissionStatus::Authorized; }
  void Init() override {}
};

namespace PushNotificationsPermissionsFactory {
inline std::unique_ptr<IPushNotificationsPermissions> Create() {
  return std::make_unique<AndroidPushNotificationsPermissions>();
}
}  // namespace PushNotificationsPermissionsFactory

}  // namespace zen
