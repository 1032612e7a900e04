/*
 * Talks to the Android notification plug-in. Calls go out through CallManager, and replies come
 * back as text to a callback component on a named node, which turns them into signals. Tokens are
 * stored and announced, messages are filtered by permission, and openings are polled at Init and
 * at each focus return.
 */
#include "ads/push/remote_push_notifications.h"

#include "ads/push/push_logger.h"
#include "ads/push/push_notifications_lifecycle_helper.h"
#include "engine/core/enum_names.h"
#include "engine/core/waits.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"

namespace zen {
namespace {

constexpr int kMaxTokenRetries = 3;
constexpr Seconds kTokenRetryStep = 3s;

Json CallManager(std::string_view method, const PluginCall& call = {}) {
  return Slot<Plugins>().Call(AndroidRemotePushNotifications::kClassName, method, call);
}

void ReportFocus(bool focused) { CallManager("onApplicationFocus", {.arguments = {focused}}); }

NotificationData Convert(const std::string& text) {
  NotificationData notification;
  try {
    const Json json = ParseJson(text);
    if (const Json* id = FindMember(json, "message_id")) {
      // Read before the payload, so a bad payload still leaves the id.
      // {"message_id":"m1","data":{"a":{"k":"v"}}} gives the id "m1" and the payload {"k":"v"};
      // without "data" or "a" the payload stays empty.
      notification.NotificationId = FromJson<std::optional<std::string>>(*id);
    }
    const Json* data = FindMember(json, "data");
    if (const Json* payload = data ? FindMember(*data, "a") : nullptr) notification.SetPayload(*payload);
  } catch (const JsonError& error) {
    PushLogger::LogUnreadableNotification(error, text);
  }
  return notification;
}

}  // namespace

NotificationManagerCallbacksBehaviour::NotificationManagerCallbacksBehaviour() {
  On("OnMessageReceived", [this](const std::string& text) { MessageReceived.Raise(text); });
  On("OnTokenReceived", [this](const std::string& token) { TokenReceived.Raise(token); });
  On("OnTokenFailedToReceive", [this](const std::string&) { TokenFailedToReceive.Raise(); });
}

std::optional<std::string> AndroidRemotePushNotifications::PushToken() const {
  const auto& preferences = Slot<Preferences>();
  // Tells a token that was never stored from a stored value.
  if (!preferences.HasKey(PushTokenPrefsKey)) return std::nullopt;
  return preferences.GetString(PushTokenPrefsKey);
}

void AndroidRemotePushNotifications::Init(const PushNotificationsConfig&) {
  using Self = AndroidRemotePushNotifications;
  if (!callbacks_) {
    // The node has to exist under this name before the plug-in is asked for anything, as its
    // replies are delivered there.
    Node& node = Slot<Stage>().Persistent().AddChild(std::string(kReplyNode));
    callbacks_ = node.Add<NotificationManagerCallbacksBehaviour>();
  }
  userId_ = SDK::GameServer().InstallId();
  CallManager("getInstance");
  // The helper signals only changes of focus, so the starting state is reported by hand.
  ReportFocus(true);
  callbacks_->MessageReceived.Connect(*this, &Self::OnMessageReceived);
  callbacks_->TokenReceived.Connect(*this, &Self::OnTokenReceived);
  callbacks_->TokenFailedToReceive.Connect(*this, [this] { RetryTokenRequest(); });
  // Comes after the three connections, so that neither a token nor a failure arrives unheard.
  CallManager("requestToken");
  PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect(*this, &Self::OnFocusChanged);
  CheckOpeningNotification();
}

void AndroidRemotePushNotifications::OnFocusChanged(bool focused) {
  ReportFocus(focused);
  if (focused) CheckOpeningNotification();
}

void AndroidRemotePushNotifications::CheckOpeningNotification() {
  const Json intent = CallManager("getLastNotificationIntent");
  // Anything but a string means that there is no opening to report.
  if (!intent.is_string()) return;
  const NotificationData notification = Convert(intent.get<std::string>());
  // The plug-in gives the same one at every return to the app, and only its id tells it from a new one.
  if (!notification.NotificationId || notification.NotificationId == lastMessageId_) return;
  // Noted before raising, so a handler that leads back here does not get the same notification
  // twice.
  lastMessageId_ = notification.NotificationId;
  OnPushNotificationOpened.Raise(notification);
}

void AndroidRemotePushNotifications::OnMessageReceived(const std::string& text) {
  // Asked afresh for each message, so a permission withdrawn in the meantime counts at once. Only
  // Authorized lets a message through.
  const PermissionStatus status = permissions_.PermissionStatus();
  if (status != PermissionStatus::Authorized) {
    return PushLogger::Log("Skipping OnPushNotificationReceived, permission status: " + EnumName(status));
  }
  OnPushNotificationReceived.Raise(Convert(text));
}

void AndroidRemotePushNotifications::OnTokenReceived(const std::string& token) {
  // Saved first, so that subscribers who call PushToken() already get the new token.
  Slot<Preferences>().SetString(PushTokenPrefsKey, token);
  OnPushTokenChanged.Raise(token);
}

Task<> AndroidRemotePushNotifications::RetryTokenRequest() {
  if (requestTokenAttempts_ >= kMaxTokenRetries) co_return;
  // The counter rises before the wait, giving delays of 3, 6 and 9 seconds. A failure after the
  // third retry ends at the check above, and no further request is made.
  co_await RealDelay(kTokenRetryStep * ++requestTokenAttempts_);
  CallManager("requestToken");
}

}  // namespace zen
