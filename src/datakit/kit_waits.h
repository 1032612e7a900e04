#pragma once

#include "engine/core/task.h"

namespace zen::datakit {

/// A wait in whole milliseconds of real time: none at all for zero or less, so the caller goes straight on.
Task<> WaitMilliseconds(int milliseconds);

/// Seconds as the kit's waits count them: whole milliseconds, the fraction cut off.
int ToMilliseconds(double seconds);

}  // namespace zen::datakit
