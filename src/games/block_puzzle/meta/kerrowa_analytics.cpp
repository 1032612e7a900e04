/*
 * Passes events to the SDK's analytics and keeps the stored values that decide whether some of
 * them go out. Counts and sent marks use different key prefixes, so a counted and a unique event
 * of the same name do not clash. Where sending depends on such a value, the value is flushed
 * first, so an interruption in between loses the event instead of repeating it.
 */
#include "games/block_puzzle/meta/kerrowa_analytics.h"

#include <algorithm>
#include <utility>

#include "datakit/prefs_value.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::BlockPuzzle::KerrowaAnalytics {
namespace {

// Both the last count that is sent and the point where counting stops; sharing one constant keeps
// the two equal.
constexpr int kLastGameStartMilestone = 10;

std::string CounterKey(std::string_view name) { return "ANALYTIC_COUNTER_" + std::string(name); }

}  // namespace

void LogEvent(std::string_view name, const Payload& payload, std::optional<DateTime> customTimestamp) {
  SDK::Analytics().LogEvent(std::string(name), payload, customTimestamp);
}

void LogEventScreenShown(std::string_view screenName, std::optional<std::string> argumentType,
                         std::optional<std::string> argumentValue) {
  SDK::Analytics().LogScreenShown(std::string(screenName), std::move(argumentType), std::move(argumentValue));
}

int GetEventCountedCount(std::string_view name) { return Slot<Preferences>().GetInt(CounterKey(name)); }

void LogEventCounted(std::string_view name, const Payload& payload, std::initializer_list<int> availableIndexes) {
  const int count = GetEventCountedCount(name) + 1;
  auto& preferences = Slot<Preferences>();
  preferences.SetInt(CounterKey(name), count);
  preferences.Flush();
  // At count 5 of the list 1, 2, 5, 10, "Game_Start%" goes out as "Game_Start5"; at count 3 only
  // the stored number changes.
  if (std::ranges::count(availableIndexes, count) > 0) LogEvent(ReplaceAll(name, "%", std::to_string(count)), payload);
}

void LogEventGameStartX() {
  // Once the stored count is 10, later starts leave here without writing to the preferences.
  if (GetEventCountedCount(KerrowaAnalyticEvents::GameStartX) >= kLastGameStartMilestone) return;
  LogEventCounted(KerrowaAnalyticEvents::GameStartX, {{"language_config", KerrowaConfig::LanguageConfigGroup()}},
                  {1, 2, 5, kLastGameStartMilestone});
}

void LogEventTutorialStepComplete(int step) {
  // Steps outside the range are dropped silently.
  if (step < 1 || step > 4) return;
  LogEvent(ReplaceAll(KerrowaAnalyticEvents::TutorialStepComplete, "%", std::to_string(step)));
}

void LogEventLobby(std::string_view name) { LogEvent(name, GetLobbyTestPayload()); }

Payload GetLobbyTestPayload() { return {{"variant", KerrowaConfig::ConfigLobbyVariant()}}; }

void LogEventUnique(std::string_view name, const Payload& payload, std::optional<DateTime> customTimestamp) {
  if (IsEventLogged(name)) return;
  auto& preferences = Slot<Preferences>();
  // The 1 is never read back: IsEventLogged asks only whether the key exists.
  preferences.SetInt(GetUniqueKey(name), 1);
  preferences.Flush();
  LogEvent(name, payload, customTimestamp);
}

bool IsEventLogged(std::string_view name) { return Slot<Preferences>().HasKey(GetUniqueKey(name)); }

std::string GetUniqueKey(std::string_view name) { return "ANALYTIC_EVT_" + std::string(name); }

// The key is used as given, without a prefix. With autosave off the flush is left to the caller,
// so several counters can share one.
int GetIncrementCounter(std::string_view key, bool autosave) {
  auto& preferences = Slot<Preferences>();
  const int count = preferences.GetInt(key) + 1;
  preferences.SetInt(key, count);
  if (autosave) preferences.Flush();
  return count;
}

void CheckTodayReset() {
  const std::string startKey(TodayStartPrefKey);
  // The day runs from the last reset, not from midnight: after a reset at 08:00 UTC, checks up to
  // and including 06:00 the next day change nothing. A clock set back gives a negative difference,
  // which also counts as the same day.
  if (datakit::HasPrefsValue(startKey, true) &&
      DateTime::UtcNow() - datakit::GetPrefsValue<DateTime>(startKey) <= std::chrono::hours{22}) {
    return;
  }
  datakit::SetPrefsValue(startKey, DateTime::UtcNow());
  auto& preferences = Slot<Preferences>();
  preferences.SetInt(GamesCountTodayPrefKey, 0);
  preferences.Flush();
}

}  // namespace zen::BlockPuzzle::KerrowaAnalytics
