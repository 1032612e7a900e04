/*
 * Starts a real-time delay only for a positive count, and cuts seconds to whole milliseconds,
 * 0.0019 giving 1.
 */
#include "datakit/kit_waits.h"

#include <chrono>

#include "engine/core/waits.h"

namespace zen::datakit {

Task<> WaitMilliseconds(int milliseconds) {
  if (milliseconds <= 0) return {};
  return RealDelay(std::chrono::milliseconds(milliseconds));
}

int ToMilliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace zen::datakit
