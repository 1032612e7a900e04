#pragma once

#include <string_view>

namespace zen {

class NativeNotificationSettings {
 public:
  static constexpr std::string_view kClassName = "com.vantor.pushnotifications.NotificationSettings";

  /// Opens the app's notification settings. A failure is only logged.
  static void Open();
};

}  // namespace zen
