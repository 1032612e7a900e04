/*
 * Turns the notification centre's events into NotificationData for the subscribers. Arrivals come
 * through a signal, but an opening has to be looked up, which happens once in Init and again at
 * each return of the focus.
 */
#include "ads/push/local_notifications.h"

#include <string>

#include "ads/push/notification_center.h"
#include "ads/push/push_logger.h"
#include "ads/push/push_notifications_lifecycle_helper.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

NotificationCenter& Center() { return *Slot<NotificationService>().center; }

NotificationData Convert(const NotificationCenter::Notification& notification) {
  NotificationData data{.NotificationId = std::to_string(notification.id)};
  try {
    // Empty intent data skips the parser and keeps the default empty object. With id 7 and the
    // text "[1]", SetPayload throws, the error is logged, and the result still has the id "7" and
    // an empty payload.
    if (!notification.intentData.empty()) data.SetPayload(ParseJson(notification.intentData));
  } catch (const JsonError& error) {
    PushLogger::LogUnreadableNotification(error, notification.intentData);
  }
  return data;
}

}  // namespace

void AndroidLocalNotifications::Init() {
  Center().Received.Connect(*this, [this](const NotificationCenter::Notification& notification) {
    OnNotificationReceived.Raise(Convert(notification));
  });
  PushNotificationsLifecycleHelper::Instance().OnFocusChanged.Connect(*this, [this](bool focused) {
    if (focused) CheckOpeningNotification();
  });
  CheckOpeningNotification();
}

void AndroidLocalNotifications::CheckOpeningNotification() {
  const auto opened = Center().LastOpened();
  if (!opened || opened->id == previousNotificationId_) return;
  // Without subscribers only the event is skipped: the id is still remembered and the notification
  // cancelled, so subscribers must connect before Init.
  if (OnNotificationOpened.HasSubscribers()) OnNotificationOpened.Raise(Convert(*opened));
  previousNotificationId_ = opened->id;
  Center().Cancel(opened->id);
}

}  // namespace zen
