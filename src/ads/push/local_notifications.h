/*
 * Declares the source of on-device notifications, with an Android implementation and one that does
 * nothing. The owner creates it through the factory, connects to both signals and then calls Init,
 * which may already raise an opening.
 */
#pragma once

#include <memory>

#include "ads/push/notification_data.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace zen {

/// Reports the notifications that were scheduled on the device itself.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  virtual void Init() = 0;

  Signal<const NotificationData&> OnNotificationOpened;
  Signal<const NotificationData&> OnNotificationReceived;
};

class AndroidLocalNotifications final : public ILocalNotifications, public Object {
 public:
  void Init() override;

 private:
  void CheckOpeningNotification();

  // Id of the opening handled last; it keeps a later focus check from announcing the same one
  // again.
  int previousNotificationId_ = 0;
};

class DummyLocalNotifications final : public ILocalNotifications {
 public:
  void Init() override {}
};

namespace LocalNotificationsFactory {
inline std::unique_ptr<ILocalNotifications> Create() { return std::make_unique<AndroidLocalNotifications>(); }
}  // namespace LocalNotificationsFactory

}  // namespace zen
