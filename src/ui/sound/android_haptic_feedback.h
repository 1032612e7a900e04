#pragma once

#include <string_view>

/// Vibration through the app's Android view. What a plug-in call throws is passed on.
namespace zen::AndroidHapticFeedback {

enum class AndroidFeedbackType { VirtualKey, KeyboardTap, LongPress };

inline constexpr std::string_view kConstantsClass = "android.view.HapticFeedbackConstants";
inline constexpr std::string_view kViewClass = "android.view.View";

int GetHapticConstantValue(AndroidFeedbackType type);
void Trigger(AndroidFeedbackType type);

}  // namespace zen::AndroidHapticFeedback
