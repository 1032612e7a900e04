/*
 * Serves the haptic constants and the cues that use them from one table, in which a constant's
 * value is its index.
 */
#include "standins/haptics.h"

#include <array>

#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "engine/system/plugins.h"
#include "ui/sound/android_haptic_feedback.h"

namespace zen {

void InstallHaptics() {
  static constexpr std::array kConstants{"VIRTUAL_KEY", "KEYBOARD_TAP", "LONG_PRESS"};
  auto& plugins = Slot<Plugins>();
  for (std::size_t value = 0; value < kConstants.size(); ++value) {
    plugins.Register(AndroidHapticFeedback::kConstantsClass, kConstants[value],
                     [value](const PluginCall&) { return Json(value); });
  }
  plugins.Register(AndroidHapticFeedback::kViewClass, "performHapticFeedback", [](const PluginCall& call) {
    // LONG_PRESS was handed out as 2, so a cue with the argument 2 is announced by that name. A
    // number outside the table makes at() throw.
    Slot<OutsideCalls>().Announce("haptic", kConstants.at(call.arguments.at(0).get<std::size_t>()));
    return Json(true);
  });
}

}  // namespace zen
