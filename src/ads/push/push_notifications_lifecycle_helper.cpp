/*
 * Creates the focus listener on demand and keeps it in a slot, so that local, remote and
 * permission code all connect to the same signal.
 */
#include "ads/push/push_notifications_lifecycle_helper.h"

#include "engine/scene/stage.h"

namespace zen {

PushNotificationsLifecycleHelper& PushNotificationsLifecycleHelper::Instance() {
  auto& instance = Slot<Ref<PushNotificationsLifecycleHelper>>();
  if (!instance) {
    Node& node = Slot<Stage>().Persistent().AddChild("PushNotificationsLifecycleHelper");
    instance = node.Add<PushNotificationsLifecycleHelper>();
  }
  return *instance;
}

}  // namespace zen
