#pragma once

#include "engine/core/date_time.h"
#include "platform/core/sdk_stats.h"

namespace zen {

/// A moment from which time can be measured with or without what was spent in the background.
struct DateTimeWithPause {
  static DateTimeWithPause UtcNow();
  Seconds SecondsPassed(BackgroundTime background) const;

  DateTime Date;
  /// How long the app had been paused by then, in all.
  Seconds Pause{0};
};

}  // namespace zen
