/*
 * Declares the channel for remote notifications in two forms behind one interface. A caller passes
 * the configuration to Init, reads the token and user id as optionals, and hears of openings,
 * arrivals and token changes through the interface's signals. The Android form also holds a
 * receiver whose own signals carry messages and tokens as plain strings. The dummy form does
 * nothing and has no ids to give.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/push/notification_data.h"
#include "ads/push/push_notifications_config.h"
#include "ads/push/push_notifications_permissions.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/system/plugins.h"

namespace zen {

/// The channel through which a server's notifications, and the token that addresses them, arrive.
class IRemotePushNotifications {
 public:
  virtual ~IRemotePushNotifications() = default;

  virtual std::optional<std::string> PushToken() const = 0;
  virtual std::optional<std::string> UserId() const = 0;
  virtual void Init(const PushNotificationsConfig& config) = 0;

  // The data comes by reference, so a listener that needs it after the call should keep its own
  // copy.
  Signal<const NotificationData&> OnPushNotificationOpened;
  Signal<const NotificationData&> OnPushNotificationReceived;
  Signal<const std::string&> OnPushTokenChanged;
};

class NotificationManagerCallbacksBehaviour final : public MessageReceiver {
 public:
  NotificationManagerCallbacksBehaviour();

  Signal<const std::string&> MessageReceived;
  Signal<const std::string&> TokenReceived;
  // Carries no argument, so a listener learns that the token failed but not why.
  Signal<> TokenFailedToReceive;
};

class AndroidRemotePushNotifications final : public IRemotePushNotifications, public Object {
 public:
  static constexpr char PushTokenPrefsKey[] = "VNT_AndroidRemotePushNotifications_PushToken";
  static constexpr std::string_view kClassName = "com.vantor.pushnotifications.NotificationManager";
  static constexpr std::string_view kReplyNode = "NotificationManagerCallbacksBehaviour";

  /// The permissions must outlive it.
  explicit AndroidRemotePushNotifications(const IPushNotificationsPermissions& permissions)
      : permissions_(permissions) {}

  std::optional<std::string> PushToken() const override;
  // Empty until a user id has been set; the caller gets a copy, which later changes do not touch.
  std::optional<std::string> UserId() const override { return userId_; }
  void Init(const PushNotificationsConfig& config) override;

 private:
  void OnFocusChanged(bool focused);
  void CheckOpeningNotification();
  void OnMessageReceived(const std::string& text);
  void OnTokenReceived(const std::string& token);
  Task<> RetryTokenRequest();

  const IPushNotificationsPermissions& permissions_;
  Ref<NotificationManagerCallbacksBehaviour> callbacks_;
  std::optional<std::string> userId_;
  std::optional<std::string> lastMessageId_;
  int requestTokenAttempts_ = 0;
};

// Ignores its configuration and answers nullopt to both queries, so code written against the
// interface needs no null check or special case.
class DummyRemotePushNotifications final : public IRemotePushNotifications {
 public:
  std::optional<std::string> PushToken() const override { return std::nullopt; }
  std::optional<std::string> UserId() const override { return std::nullopt; }
  void Init(const PushNotificationsConfig&) override {}
};

}  // namespace zen
