/*
 * Forwards game events to the platform's analytics and uses the preferences to decide which of
 * them go out. The class keeps no state of its own: counters and sent flags sit in the preferences
 * under prefixed keys, so they carry over from one run to the next. Counted and unique events
 * first store and flush their record and only then send, so a repeated call sees the new record.
 */
#include "games/block_puzzle/kerrowa_analytics.h"

#include <algorithm>

#include "datakit/prefs_value.h"
#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::BlockPuzzle {
namespace {

std::string CounterKey(std::string_view name) { return "ANALYTIC_COUNTER_" + std::string(name); }

// Replaces each "%" with the count, so "Game_Start%" and 5 give "Game_Start5". The search resumes
// behind the inserted digits, and a name without "%" comes back unchanged.
std::string WithCount(std::string_view name, int count) {
  std::string text(name);
  const std::string number = std::to_string(count);
  for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + number.size()))
    text.replace(at, 1, number);
  return text;
}

}  // namespace

void KerrowaAnalytics::LogEvent(std::string_view name, const Payload& payload,
                                std::optional<DateTime> customTimestamp) {
  SDK::Analytics().LogEvent(std::string(name), payload, customTimestamp);
}

void KerrowaAnalytics::LogEventScreenShown(std::string_view screenName, std::string_view argumentType,
                                           std::string_view argumentValue) {
  // An empty argument is passed on as absent, not as an empty string.
  const auto text = [](std::string_view value) -> Analytics::Text {
    if (value.empty()) return std::nullopt;
    return std::string(value);
  };
  SDK::Analytics().LogScreenShown(std::string(screenName), text(argumentType), text(argumentValue));
}

int KerrowaAnalytics::GetEventCountedCount(std::string_view name) {
  return Slot<Preferences>().GetInt(CounterKey(name));
}

void KerrowaAnalytics::LogEventCounted(std::string_view name, const Payload& payload,
                                       const std::vector<int>& availableIndexes) {
  const int count = GetEventCountedCount(name) + 1;
  // The count is stored even when nothing is sent, so `availableIndexes` refers to all calls made
  // for the name.
  Slot<Preferences>().SetInt(CounterKey(name), count);
  Slot<Preferences>().Flush();
  if (std::ranges::find(availableIndexes, count) != availableIndexes.end()) LogEvent(WithCount(name, count), payload);
}

void KerrowaAnalytics::LogEventGameStartX() {
  // The counter stops at 10. With 4 stored, the call stores 5 and sends "Game_Start5"; with 5
  // stored, it stores 6 and sends nothing.
  if (GetEventCountedCount(KerrowaAnalyticEvents::GameStartX) >= 10) return;
  LogEventCounted(KerrowaAnalyticEvents::GameStartX, {{"language_config", KerrowaConfig::LanguageConfigGroup()}},
                  {1, 2, 5, 10});
}

void KerrowaAnalytics::LogEventTutorialStepComplete(int step) {
  if (step >= 1 && step <= 4) LogEvent(WithCount(KerrowaAnalyticEvents::TutorialComplete, step));
}

void KerrowaAnalytics::LogEventLobby(std::string_view name) { LogEvent(name, GetLobbyTestPayload()); }

Payload KerrowaAnalytics::GetLobbyTestPayload() { return {{"variant", KerrowaConfig::ConfigLobbyVariant()}}; }

void KerrowaAnalytics::LogEventUnique(std::string_view name, const Payload& payload,
                                      std::optional<DateTime> customTimestamp) {
  if (IsEventLogged(name)) return;
  // IsEventLogged looks only for the key, so the stored 1 has no meaning of its own.
  Slot<Preferences>().SetInt(GetUniqueKey(name), 1);
  Slot<Preferences>().Flush();
  LogEvent(name, payload, customTimestamp);
}

bool KerrowaAnalytics::IsEventLogged(std::string_view name) { return Slot<Preferences>().HasKey(GetUniqueKey(name)); }

int KerrowaAnalytics::GetIncrementCounter(const std::string& key, bool autosave) {
  const int count = Slot<Preferences>().GetInt(key) + 1;
  Slot<Preferences>().SetInt(key, count);
  if (autosave) Slot<Preferences>().Flush();
  return count;
}

void KerrowaAnalytics::CheckTodayReset() {
  const PrefsValue<DateTime> todayStart{TodayStartPrefKey, DateTime{}};
  const DateTime now = DateTime::UtcNow();
  // The period runs from the stored moment, not from midnight. Exactly 22 hours later the count is
  // still kept; any later it returns to 0 and a new period starts now.
  if (datakit::HasPrefsValue(TodayStartPrefKey, true) && now - todayStart.Value() <= std::chrono::hours(22)) return;
  todayStart.SetValue(now);
  Slot<Preferences>().SetInt(GamesCountTodayPrefKey, 0);
  Slot<Preferences>().Flush();
}

}  // namespace zen::BlockPuzzle
