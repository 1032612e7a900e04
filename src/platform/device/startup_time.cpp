/*
 * Passes on the plug-in's answer as a 64-bit number, sending a fixed text as argument.
 */
#include "platform/device/startup_time.h"

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

std::int64_t StartupTime::GetTimeFromStartup() {
  return Slot<Plugins>().Call(kClassName, "timeSinceOnCreate", {.arguments = {"GetTimeFromStartup"}});
}

}  // namespace zen
