/*
 * Opens the settings screen through the plug-in bridge and logs any std::exception from that call
 * instead of passing it on.
 */
#include "ads/push/native_notification_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

void NativeNotificationSettings::Open() {
  try {
    Slot<Plugins>().Call(kClassName, "open");
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace zen
