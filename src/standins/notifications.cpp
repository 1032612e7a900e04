/*
 * Imitates the push plug-in and the system's notification permission. The push half registers
 * handlers that answer token requests and can deliver messages on a test's behalf, all through
 * Send to one reply node. The permission half keeps its state in Preferences, so
 * RequestPermission, PermissionToPost and SetPermission work on the same stored number.
 */
#include "standins/notifications.h"

#include <utility>

#include "ads/push/native_notification_settings.h"
#include "ads/push/remote_push_notifications.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "engine/system/plugins.h"
#include "engine/system/preferences.h"
#include "standins/system_question.h"

namespace zen {
namespace {

using Permission = NotificationCenter::Permission;

void Send(std::string method, std::string text) {
  Slot<Plugins>().SendMessage(std::string(AndroidRemotePushNotifications::kReplyNode), std::move(method),
                              std::move(text));
}

}  // namespace

void PushStandIn::Install() {
  constexpr std::string_view kManager = AndroidRemotePushNotifications::kClassName;
  // Device needs its id by now. A token set before Install is overwritten.
  token = "desktop-push-" + Slot<Device>().id;
  auto& plugins = Slot<Plugins>();
  plugins.Register(kManager, "getInstance", [](const PluginCall&) { return Json::object(); });
  plugins.Register(kManager, "onApplicationFocus", [this](const PluginCall& call) {
    appHasFocus = call.arguments.at(0).get<bool>();
    return Json();
  });
  plugins.Register(kManager, "requestToken", [this](const PluginCall&) {
    ++tokenRequests;
    // Planned failures are spent first: with tokenFailures at 2, two requests fail and the third
    // delivers the token.
    if (tokenFailures > 0) {
      --tokenFailures;
      Send("OnTokenFailedToReceive", "");
    } else {
      DeliverToken(token);
    }
    return Json();
  });
  // Read at each call, so openingJson can still be set after Install.
  plugins.Register(kManager, "getLastNotificationIntent", [this](const PluginCall&) { return ToJson(openingJson); });
  plugins.Register(NativeNotificationSettings::kClassName, "open", [](const PluginCall&) {
    Slot<OutsideCalls>().Announce("notification_settings", Slot<Device>().bundleId);
    return Json();
  });
}

void PushStandIn::DeliverMessage(std::string json) const { Send("OnMessageReceived", std::move(json)); }

void PushStandIn::DeliverToken(std::string newToken) {
  token = std::move(newToken);
  Send("OnTokenReceived", token);
}

void NotificationCenterStandIn::SetPermission(Permission permission) {
  Slot<Preferences>().SetInt(kPermissionKey, static_cast<int>(permission));
}

Permission NotificationCenterStandIn::PermissionToPost() const {
  const Permission stored{Slot<Preferences>().GetInt(kPermissionKey)};
  // A stored number outside the enum's range counts as never asked. The check relies on these two
  // values being the ends of that range.
  const bool known = stored >= Permission::NotRequested && stored <= Permission::NotificationsBlockedForApp;
  return known ? stored : Permission::NotRequested;
}

Task<Permission> NotificationCenterStandIn::RequestPermission() {
  const Permission before = PermissionToPost();
  // Only these two states lead to a prompt; any other is returned at once.
  if (before != Permission::NotRequested && before != Permission::Denied) co_return before;
  const SystemAnswer answer = co_await AskOverEverything({
      .icon = "notifications",
      .title = "Allow notifications?",
      .message = Slot<Device>().appName + " would like to tell you about new puzzles and daily challenges.",
      .yes = "Allow",
      .no = "Don't allow",
  });
  // The first refusal turns NotRequested into Denied, and a refusal at the next prompt turns
  // Denied into DeniedDontAskAgain, after which the check above returns early.
  const Permission refusal = before == Permission::Denied ? Permission::DeniedDontAskAgain : Permission::Denied;
  // Dismissing the prompt stores nothing, so it does not count as a refusal and the player can be
  // asked again.
  if (answer != SystemAnswer::Dismissed) SetPermission(answer == SystemAnswer::Yes ? Permission::Allowed : refusal);
  co_return PermissionToPost();
}

}  // namespace zen
