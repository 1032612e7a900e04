/*
 * Maps the system's permission to PermissionStatus and announces differences from the stored
 * value. Start, focus return and a finished request all go through the same comparison, so a
 * change seen by two of them is raised once.
 */
#include "ads/push/push_notifications_permissions.h"

#include <stdexcept>

#include "ads/push/notification_center.h"
#include "ads/push/push_notifications_lifecycle_helper.h"
#include "engine/core/runtime.h"
#include "platform/core/prefs_ex.h"

namespace zen {
namespace {

PermissionStatus StatusOf(NotificationCenter::Permission status) {
  using enum NotificationCenter::Permission;
  switch (status) {
    case NotRequested:
    case RequestPending:
      return PermissionStatus::NotDetermined;
    case Allowed:
      return PermissionStatus::Authorized;
    case Denied:
    case DeniedDontAskAgain:
    case NotificationsBlockedForApp:
      return PermissionStatus::Denied;
  }
  // Reached only by a value outside the enumeration, such as a bad cast.
  throw std::out_of_range("The argument \"status\" is no notification permission");
}

}  // namespace

PermissionStatus CachedPushNotificationsPermissions::CachedPermissionStatus() {
  // The stored number is the enumerator's position, 1 for Denied and 2 for Authorized, so
  // reordering the enumeration would change the meaning of saved values.
  return zen::PermissionStatus{Slot<Preferences>().GetInt(CachedPermissionStatusPrefsKey)};
}

void CachedPushNotificationsPermissions::Init() {
  CheckPermissionStatusChanged(PermissionStatus());
  PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect(*this, [this](bool focused) {
    if (focused) CheckPermissionStatusChanged(PermissionStatus());
  });
}

void CachedPushNotificationsPermissions::CheckPermissionStatusChanged(zen::PermissionStatus status) {
  if (status == CachedPermissionStatus()) return;
  // Stored before the signal is raised, so a handler that triggers another check finds no
  // difference and causes no second announcement.
  Slot<Preferences>().SetInt(CachedPermissionStatusPrefsKey, static_cast<int>(status));
  PermissionStatusChanged.Raise(status);
}

bool AndroidPushNotificationsPermissions::PermissionWasRequested() {
  return PrefsEx::GetBool(PermissionWasRequestedPrefsKey);
}

Task<PermissionStatus> AndroidPushNotificationsPermissions::RequestPermission() {
  // Set before the wait: a focus check made while the request runs would otherwise report
  // NotDetermined even after the player has answered.
  PrefsEx::SetBool(PermissionWasRequestedPrefsKey, true);
  const auto status = StatusOf(co_await Slot<NotificationService>().center->RequestPermission());
  CheckPermissionStatusChanged(status);
  co_return status;
}

PermissionStatus AndroidPushNotificationsPermissions::PermissionStatus() const {
  if (!PermissionWasRequested()) return zen::PermissionStatus::NotDetermined;
  return StatusOf(Slot<NotificationService>().center->PermissionToPost());
}

}  // namespace zen
