/*
 * Asks the plug-in for install data, either directly or through a callback that completes a task.
 */
#include "platform/device/native_install_data.h"

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

std::string NativeInstallData::GetDeviceInstallData() {
  return Slot<Plugins>().CallForText(kClassName, "getDeviceInstallData");
}

Task<std::string> NativeInstallData::RequestInstallReferrerData() {
  const CompletionSource<std::string> referrer;
  // The callback holds its own copy of the source, which completes the same task that is awaited
  // below.
  Slot<Plugins>().Call(kClassName, "requestReferrerInstallData",
                       {.callback = [referrer](const std::string& text) { referrer.Complete(text); }});
  co_return co_await referrer.GetTask();
}

}  // namespace zen
