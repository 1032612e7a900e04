#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "platform/analytics/payload.h"
#include "platform/core/sdk_stats.h"

namespace zen {

class Analytics;

/// Divides the use of the app into sessions. A break, in the background or with the app closed, ends the session only
/// if it is longer than SessionTimeout; so all the state is kept in the preferences.
class AnalyticsSessionHelper : public Object {
 public:
  /// Where the app has just come from.
  enum class Arrival { FreshStart, Background };

  static constexpr Seconds SessionTimeout = 300s;
  static constexpr char SessionNumberPrefsKey[] = "VNT_SessionNumber";

  explicit AnalyticsSessionHelper(Analytics& analytics) : analytics_(analytics) {}

  void Init();
  /// Resumes the session, or ends it and starts the next.
  void CheckForSessionRestart(Arrival arrival);
  /// Notes that the app was seen running now.
  void UpdateSessionTime();

  /// 1 during the first session of the install.
  int SessionNumber() const;
  Seconds GetSessionLength(BackgroundTime background) const;
  Seconds GetLifetimeSessionLength(BackgroundTime background) const;

 private:
  void OnPauseStateChanged(bool paused);
  void OnFrame(Seconds delta);

  void StartSession(Arrival arrival);
  void ResumeSession(Arrival arrival, Seconds breakLength);
  void EndSession(DateTime endTime);
  void LogSessionEvent(std::string name, Payload payload, std::optional<DateTime> timestamp = {});

  Analytics& analytics_;
  bool wasPaused_ = false;
  Seconds untilRefresh_{0};
};

}  // namespace zen
