/*
 * Declares the feedback types that callers use, their platform counterparts, and the component
 * that maps between them and honours the player's setting.
 */
#pragma once

#include <string_view>

#include "platform/core/manager_singleton.h"
#include "ui/sound/android_haptic_feedback.h"

namespace zen {

enum class HapticFeedbackType { ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure };

namespace iOSHapticFeedback {
// Wider than `HapticFeedbackType`: no general type maps to `SelectionChange` or `None`.
enum class iOSFeedbackType { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure, None };
}

/// Short vibrations behind the player's switch. The one created last is the `Instance`.
class HapticFeedback : public RegisteredComponent<HapticFeedback> {
 public:
  // Names the stored setting; changing it would bring players back to the default.
  static constexpr std::string_view HapticFeedbackEnabledPrefsKey = "VNT_HapticFeedback_HapticFeedbackEnabled";

  static AndroidHapticFeedback::AndroidFeedbackType GetAndroidFeedbackType(HapticFeedbackType type);
  static iOSHapticFeedback::iOSFeedbackType GetIOSFeedbackType(HapticFeedbackType type);

  bool HapticFeedbackEnabled() const { return enabled_; }
  /// Only a change is stored.
  void SetHapticFeedbackEnabled(bool enabled);

  // Does nothing while the switch is off.
  void Trigger(HapticFeedbackType type) const;

 private:
  void OnCreate() override;

  // Agrees with the default that `OnCreate` reads, so a first start stores nothing.
  bool enabled_ = true;
};

}  // namespace zen
