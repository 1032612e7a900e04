/*
 * Vibrates in two plug-in calls: one reads the number behind a named Android constant, the next
 * hands it to the view.
 */
#include "ui/sound/android_haptic_feedback.h"

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen::AndroidHapticFeedback {
namespace {

std::string_view ConstantName(AndroidFeedbackType type) {
  switch (type) {
    case AndroidFeedbackType::KeyboardTap:
      return "KEYBOARD_TAP";
    case AndroidFeedbackType::LongPress:
      return "LONG_PRESS";
    default:
      // Also the answer for a value outside the enum, so there is always a name to look up.
      return "VIRTUAL_KEY";
  }
}

}  // namespace

int GetHapticConstantValue(AndroidFeedbackType type) {
  return Slot<Plugins>().Call(kConstantsClass, ConstantName(type)).get<int>();
}

void Trigger(AndroidFeedbackType type) {
  // The constant is read first, so if that call throws, no vibration is requested.
  Slot<Plugins>().Call(kViewClass, "performHapticFeedback", {.arguments = {GetHapticConstantValue(type)}});
}

}  // namespace zen::AndroidHapticFeedback
