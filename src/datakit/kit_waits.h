#pragma once

#include <chrono>

namespace zen::datakit {

/// Seconds as the kit's waits count them: whole milliseconds, the fraction cut off.
inline std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

}  // namespace zen::datakit
