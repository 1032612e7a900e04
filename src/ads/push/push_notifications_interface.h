#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/push/native_notification_settings.h"
#include "ads/push/notification_data.h"
#include "ads/push/permission_status.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace zen {

class IPushNotificationsAnalyticsDelegate {
 public:
  virtual ~IPushNotificationsAnalyticsDelegate() = default;

  virtual void LogPermissionAuthorized() = 0;
  virtual void LogPermissionDenied() = 0;
  virtual void LogNotificationReceived(const Json& payload) = 0;
  virtual void LogNotificationOpened(const Json& payload) = 0;
};

/// Everything to do with notifications: `SDK::PushNotifications()`. Before `Init` it answers, but raises no event.
class IPushNotifications {
 public:
  virtual ~IPushNotifications() = default;

  /// None until the first token has arrived; it is kept from run to run.
  virtual std::optional<std::string> PushToken() const = 0;
  /// None before `Init`.
  virtual std::optional<std::string> UserId() const = 0;
  virtual zen::PermissionStatus PermissionStatus() const = 0;
  virtual IPushNotificationsAnalyticsDelegate& AnalyticsDelegate() const = 0;
  virtual void SetAnalyticsDelegate(std::unique_ptr<IPushNotificationsAnalyticsDelegate> delegate) = 0;

  virtual void Init() = 0;

  virtual std::string GetTag(const std::string& name) = 0;
  virtual void SetTag(const std::string& name, const std::string& value) = 0;
  virtual void DeleteTag(const std::string& name) = 0;
  virtual void DeleteAllTags() = 0;

  /// Shows the system's prompt, if the system still allows one. True when notifications are then authorised.
  virtual Task<bool> AskForPermissionsAsync() = 0;
  virtual void OpenNativeNotificationSettings() { NativeNotificationSettings::Open(); }

  /// The app was opened from a notification.
  Signal<const NotificationData&> OnPushNotificationOpened;
  /// A notification arrived while the app was running.
  Signal<const NotificationData&> OnPushNotificationReceived;
  Signal<zen::PermissionStatus> OnPermissionStatusChanged;
};

}  // namespace zen
