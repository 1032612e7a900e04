#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace zen {

/// How the app came onto the device. Each answer is the text of a JSON object, or empty.
class NativeInstallData {
 public:
  static constexpr std::string_view kClassName = "com.vantor.NativeInstallData";

  static std::string GetDeviceInstallData();
  /// There is no time limit.
  static Task<std::string> RequestInstallReferrerData();
};

}  // namespace zen
