#pragma once

#include <cstdint>
#include <string_view>

namespace zen {

class StartupTime {
 public:
  static constexpr std::string_view kClassName = "com.vantor.StartupTimeApplication";

  static bool Initialized() { return true; }
  /// Milliseconds since the system created the application.
  static std::int64_t GetTimeFromStartup();
  /// This platform has no such source.
  static std::int64_t GetTimeFromStartupSysctl() { return 0; }
};

}  // namespace zen
