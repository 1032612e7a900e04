#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "platform/core/manager_singleton.h"

namespace zen {

/// Measures in seconds of game time how long named activities run, and keeps the sums in the preferences under
/// "TIMELOG_" and the name. A pause stops the running measurements and the return starts them again, so a pause is
/// not counted; a measurement that runs when the app is killed is lost.
class TimeSpendCalculator : public ManagerSingleton<TimeSpendCalculator> {
 public:
  bool UseApplicationPause() const { return useApplicationPause_; }
  void SetUseApplicationPause(bool use) { useApplicationPause_ = use; }

  /// Starting a running key changes nothing; stopping one adds its time to the stored sum.
  void SetTimeLogging(const std::string& key, bool enable);
  /// The stored sum and the running part.
  Seconds GetTime(const std::string& key) const;
  /// Zeroes the stored sum; a running key goes on from now.
  void ResetTime(const std::string& key);

 protected:
  static std::string GetPrefsKey(const std::string& key) { return "TIMELOG_" + key; }
  Seconds GetUnsavedTime(const std::string& key) const;
  /// Adds to the stored sum, flushes, and stops the key.
  void AppendUnsavedTime(const std::string& key, Seconds time);

 private:
  void OnAppPause(bool paused) override;
  std::vector<std::pair<std::string, Seconds>>::iterator Running(const std::string& key);
  std::vector<std::pair<std::string, Seconds>>::const_iterator Running(const std::string& key) const;

  /// When each running key started, in the order they started.
  std::vector<std::pair<std::string, Seconds>> unsavedTimes_;
  std::vector<std::string> applicationPauseTimes_;
  bool useApplicationPause_ = true;
};

}  // namespace zen
