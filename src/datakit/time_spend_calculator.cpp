/*
 * Keeps the start of each running key in memory and its sum in the preferences. Stopping a key, or
 * pausing the app while that option is on, moves the elapsed part into the sum and drops the
 * start, so `GetTime` can add the two without counting a span twice. On return, the keys that the
 * pause stopped start afresh.
 */
#include "datakit/time_spend_calculator.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/system/preferences.h"

namespace zen {
namespace {

Seconds Now() { return Slot<Clock>().GameTime(); }

}  // namespace

void TimeSpendCalculator::SetTimeLogging(const std::string& key, bool enable) {
  if (enable) {
    if (Running(key) == unsavedTimes_.end()) unsavedTimes_.emplace_back(key, Now());
    return;
  }
  // A key stopped during a pause must also leave the restart list, or the return would start it
  // again.
  std::erase(applicationPauseTimes_, key);
  if (Running(key) != unsavedTimes_.end()) AppendUnsavedTime(key, GetUnsavedTime(key));
}

Seconds TimeSpendCalculator::GetTime(const std::string& key) const {
  return Seconds(Slot<Preferences>().GetFloat(GetPrefsKey(key))) + GetUnsavedTime(key);
}

void TimeSpendCalculator::ResetTime(const std::string& key) {
  // Moving the start drops the running part too: with 30 s stored and 5 s running, `GetTime` falls
  // from 35 to 0.
  if (const auto running = Running(key); running != unsavedTimes_.end()) running->second = Now();
  Slot<Preferences>().SetFloat(GetPrefsKey(key), 0);
  Slot<Preferences>().Flush();
}

Seconds TimeSpendCalculator::GetUnsavedTime(const std::string& key) const {
  const auto running = Running(key);
  return running == unsavedTimes_.end() ? Seconds(0) : Now() - running->second;
}

void TimeSpendCalculator::AppendUnsavedTime(const std::string& key, Seconds time) {
  auto& store = Slot<Preferences>();
  const auto stored = store.GetFloat(GetPrefsKey(key));
  store.SetFloat(GetPrefsKey(key), stored + static_cast<float>(time.count()));
  store.Flush();
  if (const auto running = Running(key); running != unsavedTimes_.end()) unsavedTimes_.erase(running);
}

void TimeSpendCalculator::OnAppPause(bool paused) {
  if (!useApplicationPause_) return;
  if (paused) {
    applicationPauseTimes_.clear();
    // The keys are copied first because `AppendUnsavedTime` erases from `unsavedTimes_`, which
    // would break a loop over that vector.
    for (const auto& [key, start] : unsavedTimes_) applicationPauseTimes_.push_back(key);
    for (const auto& key : applicationPauseTimes_) AppendUnsavedTime(key, GetUnsavedTime(key));
    return;
  }
  // The list is emptied as it is taken, so a second return without a pause between restarts
  // nothing.
  for (const auto& key : std::exchange(applicationPauseTimes_, {})) SetTimeLogging(key, true);
}

auto TimeSpendCalculator::Running(const std::string& key) -> std::vector<std::pair<std::string, Seconds>>::iterator {
  return std::ranges::find(unsavedTimes_, key, &std::pair<std::string, Seconds>::first);
}

auto TimeSpendCalculator::Running(const std::string& key) const
    -> std::vector<std::pair<std::string, Seconds>>::const_iterator {
  return std::ranges::find(unsavedTimes_, key, &std::pair<std::string, Seconds>::first);
}

}  // namespace zen
