#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "platform/analytics/event.h"

namespace zen::BlockPuzzle {

/// The block puzzle's front to the platform's analytics: plain, shown-screen and counted events, and the game-start,
/// tutorial-step and lobby events. Its counters live in the unprefixed preferences; it holds nothing itself.
namespace KerrowaAnalytics {

inline constexpr std::string_view TodayStartPrefKey = "AnalyticsTodayStart";
inline constexpr std::string_view GamesCountTodayPrefKey = "AnalyticsGamesCountToday";

void LogEvent(std::string_view name, const Payload& payload = {}, std::optional<DateTime> customTimestamp = {});
void LogEventScreenShown(std::string_view screenName, std::optional<std::string> argumentType = {},
                         std::optional<std::string> argumentValue = {});

/// How often the counted event of that name was asked for.
int GetEventCountedCount(std::string_view name);
/// Counts the event, and sends it, with each "%" replaced by the count, only at the counts listed.
void LogEventCounted(std::string_view name, const Payload& payload, std::initializer_list<int> availableIndexes);
/// "Game_Start%" at the 1st, 2nd, 5th and 10th game start of the install; it stops counting there.
void LogEventGameStartX();
/// "Tutorial%_Complete" for the steps 1 to 4.
void LogEventTutorialStepComplete(int step);
/// The event with the lobby variant in its payload.
void LogEventLobby(std::string_view name);
Payload GetLobbyTestPayload();

/// Sends the event only the first time in the life of the install.
void LogEventUnique(std::string_view name, const Payload& payload = {}, std::optional<DateTime> customTimestamp = {});
bool IsEventLogged(std::string_view name);
std::string GetUniqueKey(std::string_view name);
int GetIncrementCounter(std::string_view key, bool autosave);
/// Starts a new day of counted games when the last one began more than 22 hours ago.
void CheckTodayReset();

}  // namespace KerrowaAnalytics
}  // namespace zen::BlockPuzzle
