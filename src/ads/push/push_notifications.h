/*
 * Declares the object behind the public push interface. It forwards token, user id, status and tag
 * calls to the parts it owns and relays their events through its own handlers. The token and
 * status can be read before Init, but submissions and events depend on the connections that Init
 * makes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/push/local_notifications.h"
#include "ads/push/push_notifications_interface.h"
#include "ads/push/push_notifications_permissions.h"
#include "ads/push/push_token_sender.h"
#include "ads/push/remote_push_notifications.h"
#include "ads/push/tag_manager.h"
#include "engine/core/object.h"

namespace zen {

/// Joins the permission and the two channels of notifications, and keeps the push-token service and analytics
/// informed. Without its shipped settings it does not start.
class PushNotifications final : public IPushNotifications, public Object {
 public:
  PushNotifications(std::unique_ptr<IPushNotificationsPermissions> permissions,
                    std::unique_ptr<IRemotePushNotifications> remote, std::unique_ptr<ITagManager> tagManager);

  std::optional<std::string> PushToken() const override { return remotePushNotifications_->PushToken(); }
  std::optional<std::string> UserId() const override { return remotePushNotifications_->UserId(); }
  // The return type needs zen:: because inside this class the plain name means this method.
  zen::PermissionStatus PermissionStatus() const override { return pushNotificationsPermissions_->PermissionStatus(); }
  IPushNotificationsAnalyticsDelegate& AnalyticsDelegate() const override { return *analyticsDelegate_; }
  // The delegate must not be null, since the handlers use it unchecked. Replacing it destroys the
  // old one, so a reference obtained earlier from AnalyticsDelegate() must not be kept.
  void SetAnalyticsDelegate(std::unique_ptr<IPushNotificationsAnalyticsDelegate> delegate) override {
    analyticsDelegate_ = std::move(delegate);
  }

  void Init() override;

  std::string GetTag(const std::string& name) override { return tagManager_->GetTag(name); }
  void SetTag(const std::string& name, const std::string& value) override { tagManager_->SetTag(name, value); }
  void DeleteTag(const std::string& name) override { tagManager_->DeleteTag(name); }
  void DeleteAllTags() override { tagManager_->DeleteAllTags(); }

  Task<bool> AskForPermissionsAsync() override;

 private:
  void StartLocalNotifications();
  void OnPushTokenChanged(const std::string& token);
  void PermissionObserver(zen::PermissionStatus status);
  void SubmitToken(zen::PermissionStatus status);
  void OnReceived(const NotificationData& notification);
  void OnOpened(const NotificationData& notification);

  // Declared before the remote part, which uses this object by reference: members are destroyed in
  // reverse order, so the permissions outlive it.
  std::unique_ptr<IPushNotificationsPermissions> pushNotificationsPermissions_;
  std::unique_ptr<IRemotePushNotifications> remotePushNotifications_;
  // Null unless Init ran with HandleLocalNotifications set.
  std::unique_ptr<ILocalNotifications> local_;
  std::unique_ptr<ITagManager> tagManager_;
  std::unique_ptr<IPushNotificationsAnalyticsDelegate> analyticsDelegate_;
  PushTokenSender pushTokenSender_;
};

namespace PushNotificationsFactory {
std::unique_ptr<IPushNotifications> Create();
}  // namespace PushNotificationsFactory

}  // namespace zen
