/*
 * Describes one reading of the device's memory, taken anew by each call, and the keys under which
 * its values are reported.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace zen {

struct MemoryInfo {
  std::int64_t TotalMemory = 0, AvailableMemory = 0;  ///< In bytes.
  bool IsLowMemory = false;

  // Whole megabytes, rounded down: 1572864 bytes give 1.
  std::int64_t TotalMemoryMb() const { return TotalMemory / kMegabyte; }
  std::int64_t AvailableMemoryMb() const { return AvailableMemory / kMegabyte; }

  static constexpr std::int64_t kMegabyte = 1 << 20;
};

class MemoryPlugin {
 public:
  static constexpr std::string_view kClassName = "com.vantor.MemoryPlugin";
  static constexpr char TotalMemoryAnalyticsKey[] = "memory_total";
  static constexpr char AvailableMemoryAnalyticsKey[] = "memory_available";
  static constexpr char IsLowMemoryAnalyticsKey[] = "memory_is_low";

  static MemoryInfo GetMemoryInfo();
};

}  // namespace zen
