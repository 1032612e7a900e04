/*
 * Reads three fields of the plug-in's JSON answer into MemoryInfo, in the order of its members.
 */
#include "platform/device/memory_plugin.h"

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

MemoryInfo MemoryPlugin::GetMemoryInfo() {
  const Json info = Slot<Plugins>().Call(kClassName, "getMemoryInfo");
  return {info.at("totalMem"), info.at("availMem"), info.at("lowMemory")};
}

}  // namespace zen
