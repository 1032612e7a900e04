/*
 * Translates general feedback types into platform ones and keeps the on/off switch in the
 * preferences. `OnCreate` restores the switch, and `Trigger` checks it before it calls Android.
 */
#include "ui/sound/haptic_feedback.h"

#include <utility>

#include "engine/system/preferences.h"

namespace zen {

using AndroidHapticFeedback::AndroidFeedbackType;
using iOSHapticFeedback::iOSFeedbackType;

AndroidFeedbackType HapticFeedback::GetAndroidFeedbackType(HapticFeedbackType type) {
  switch (type) {
    case HapticFeedbackType::ImpactHeavy:
      return AndroidFeedbackType::KeyboardTap;
    case HapticFeedbackType::ImpactMedium:
      return AndroidFeedbackType::LongPress;
    // Light impact, success, warning and failure all end here and feel the same.
    default:
      return AndroidFeedbackType::VirtualKey;
  }
}

iOSFeedbackType HapticFeedback::GetIOSFeedbackType(HapticFeedbackType type) {
  switch (type) {
    case HapticFeedbackType::ImpactMedium:
      return iOSFeedbackType::ImpactMedium;
    case HapticFeedbackType::ImpactHeavy:
      return iOSFeedbackType::ImpactHeavy;
    case HapticFeedbackType::Success:
      return iOSFeedbackType::Success;
    case HapticFeedbackType::Warning:
      return iOSFeedbackType::Warning;
    case HapticFeedbackType::Failure:
      return iOSFeedbackType::Failure;
    default:
      return iOSFeedbackType::ImpactLight;
  }
}

void HapticFeedback::SetHapticFeedbackEnabled(bool enabled) {
  // Stores the new value and compares the old one, so an unchanged switch costs no write or flush.
  if (std::exchange(enabled_, enabled) == enabled) return;
  auto& preferences = Slot<Preferences>();
  preferences.SetInt(HapticFeedbackEnabledPrefsKey, enabled ? 1 : 0);
  preferences.Flush();
}

void HapticFeedback::Trigger(HapticFeedbackType type) const {
  if (enabled_) AndroidHapticFeedback::Trigger(GetAndroidFeedbackType(type));
}

void HapticFeedback::OnCreate() {
  SetInstance(*this);
  // With nothing stored the default 1 gives true, which equals the initial value, so nothing is
  // written. A stored 0 turns the switch off and is written once more.
  SetHapticFeedbackEnabled(Slot<Preferences>().GetInt(HapticFeedbackEnabledPrefsKey, 1) == 1);
}

}  // namespace zen
