/*
 * Wires permission, remote and local notifications to the token sender and analytics. Init loads
 * the settings, connects the handlers and starts the parts. From then on a new token or a
 * permission change leads to a submission, and both notification channels end in the same two
 * handlers, which log first and then raise the public signals.
 */
#include "ads/push/push_notifications.h"

#include <utility>

#include "ads/push/default_analytics_delegate.h"
#include "ads/push/push_logger.h"
#include "engine/core/enum_names.h"
#include "platform/core/sdk.h"

namespace zen {

IPushNotifications& SDK::PushNotifications() { return Service<IPushNotifications>(PushNotificationsFactory::Create); }

std::unique_ptr<IPushNotifications> PushNotificationsFactory::Create() {
  auto permissions = PushNotificationsPermissionsFactory::Create();
  // The remote part keeps using this permissions object. Moving the unique_ptr afterwards changes
  // the owner but not the object's address, so the reference stays valid.
  auto remote = std::make_unique<AndroidRemotePushNotifications>(*permissions);
  return std::make_unique<PushNotifications>(std::move(permissions), std::move(remote),
                                             std::make_unique<DummyTagManager>());
}

PushNotifications::PushNotifications(std::unique_ptr<IPushNotificationsPermissions> permissions,
                                     std::unique_ptr<IRemotePushNotifications> remote,
                                     std::unique_ptr<ITagManager> tagManager)
    : pushNotificationsPermissions_(std::move(permissions)),
      remotePushNotifications_(std::move(remote)),
      tagManager_(std::move(tagManager)),
      analyticsDelegate_(std::make_unique<DefaultAnalyticsDelegate>()) {}

void PushNotifications::Init() {
  const auto config = PushNotificationsConfig::Load();
  if (!config) {
    return PushLogger::LogError(
        "Failed to initialize. Failed to load config\n"
        "Please go to Edit -> ProjectSettings -> Vantor -> PushNotifications and configure settings");
  }
  // Must come first: the steps below can already submit a token, and the sender has no HTTP client
  // until it is initialised.
  pushTokenSender_.Init(*config);
  remotePushNotifications_->OnPushTokenChanged.Connect(*this, &PushNotifications::OnPushTokenChanged);
  pushNotificationsPermissions_->PermissionStatusChanged.Connect(*this, &PushNotifications::PermissionObserver);
  // May announce a status that changed since the last run, so the observer is connected
  // beforehand.
  pushNotificationsPermissions_->Init();
  if (config->HandleLocalNotifications) StartLocalNotifications();
  // Connected before the remote Init, which itself looks for the notification that opened the app
  // and would otherwise raise it unheard.
  remotePushNotifications_->OnPushNotificationReceived.Connect(*this, &PushNotifications::OnReceived);
  remotePushNotifications_->OnPushNotificationOpened.Connect(*this, &PushNotifications::OnOpened);
  remotePushNotifications_->Init(*config);
  tagManager_->Init();
  // Reports the stored token at each start, even if no status changed. If the permission step has
  // just submitted the same pair, the sender drops this one.
  SubmitToken(PermissionStatus());
}

Task<bool> PushNotifications::AskForPermissionsAsync() {
  PushLogger::Log("Request notification permission");
  // Any other status gives false, Provisional included.
  co_return co_await pushNotificationsPermissions_->RequestPermission() == zen::PermissionStatus::Authorized;
}

void PushNotifications::StartLocalNotifications() {
  PushLogger::Log("Subscribe on local notifications callbacks");
  local_ = LocalNotificationsFactory::Create();
  local_->OnNotificationReceived.Connect(*this, &PushNotifications::OnReceived);
  local_->OnNotificationOpened.Connect(*this, &PushNotifications::OnOpened);
  local_->Init();
}

void PushNotifications::OnPushTokenChanged(const std::string& token) {
  const auto status = PermissionStatus();
  // Nothing is sent after a refusal, but the remote part has already stored the token, so a later
  // change to Authorized submits it through SubmitToken.
  if (status != zen::PermissionStatus::Denied) pushTokenSender_.SendPushToken(token, status);
}

void PushNotifications::PermissionObserver(zen::PermissionStatus status) {
  PushLogger::Log("Permission status changed to " + EnumName(status));
  // Subscribers hear of every change, whereas analytics and the token service are told only of
  // Denied and Authorized.
  OnPermissionStatusChanged.Raise(status);
  if (status == zen::PermissionStatus::Denied) {
    analyticsDelegate_->LogPermissionDenied();
    SubmitToken(status);
  } else if (status == zen::PermissionStatus::Authorized) {
    analyticsDelegate_->LogPermissionAuthorized();
    SubmitToken(status);
  }
}

void PushNotifications::SubmitToken(zen::PermissionStatus status) {
  // A player who refused notifications is reported without a token: the stored one never leaves the device.
  const bool denied = status == zen::PermissionStatus::Denied;
  pushTokenSender_.SendPushToken(denied ? std::nullopt : PushToken(), status);
}

void PushNotifications::OnReceived(const NotificationData& notification) {
  PushLogger::Log("Push Notification Received");
  analyticsDelegate_->LogNotificationReceived(notification.Payload);
  OnPushNotificationReceived.Raise(notification);
}

void PushNotifications::OnOpened(const NotificationData& notification) {
  PushLogger::Log("Push Notification Opened.");
  analyticsDelegate_->LogNotificationOpened(notification.Payload);
  OnPushNotificationOpened.Raise(notification);
}

}  // namespace zen
