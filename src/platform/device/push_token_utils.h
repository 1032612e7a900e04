#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace zen {

/// The push token by which uninstalls are tracked. The push notifications have their own.
class PushTokenUtils {
 public:
  static constexpr std::string_view kClassName = "com.vantor.PushTokenUtils";
  static constexpr std::string_view kReplyNode = "PushTokenCallback";

  /// Looks for the answer once a second, so many times.
  static Task<std::optional<std::string>> GetAndroidPushToken(int attempts);
};

}  // namespace zen
