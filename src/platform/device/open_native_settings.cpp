/*
 * Starts the system's settings activity with an intent that names this app's package.
 */
#include "platform/device/open_native_settings.h"

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

void OpenNativeSettings::Open() {
  constexpr int kStartInNewTask = 0x10000000;
  const auto& plugins = Slot<Plugins>();
  const Json package = plugins.Call(kActivityClassName, "getPackageName");
  // The page is chosen by the data: the parts "package" and, say, "com.example.game" make the
  // address "package:com.example.game". The null is its absent fragment.
  const Json intent{{"action", "android.settings.APPLICATION_DETAILS_SETTINGS"},
                    {"data", plugins.Call(kUriClassName, "fromParts", {.arguments = {"package", package, nullptr}})},
                    {"category", "android.intent.category.DEFAULT"},
                    {"flags", kStartInNewTask}};
  plugins.Call(kActivityClassName, "startActivity", {.arguments = std::vector(1, intent)});
}

}  // namespace zen
