/*
 * Pairs the time of day with the total pause time so far, so that an interval can later leave out
 * what was spent paused.
 */
#include "ads/manager/date_time_with_pause.h"

#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/sdk.h"

namespace zen {

DateTimeWithPause DateTimeWithPause::UtcNow() {
  return {DateTime::UtcNow(), SDK::Initialized() ? SDK::LifecycleHelper().TotalPauseTime() : Seconds(0)};
}

Seconds DateTimeWithPause::SecondsPassed(BackgroundTime background) const {
  const DateTimeWithPause now = UtcNow();
  const Seconds passed = now.Date - Date;
  // Only the pause added since this moment is taken off: with 100 seconds passed and the total
  // grown from 30 to 50, the result is 80.
  return background == BackgroundTime::Included ? passed : passed - (now.Pause - Pause);
}

}  // namespace zen
