#pragma once

#include <string_view>

namespace zen {

class OpenNativeSettings {
 public:
  static constexpr std::string_view kActivityClassName = "android.app.Activity";
  static constexpr std::string_view kUriClassName = "android.net.Uri";

  /// Opens this app's page in the system's settings.
  static void Open();
};

}  // namespace zen
