/*
 * Turns the moments of a game into analytics events. Plain events go through LogEvent, while a
 * game's start and end also use the SDK's own calls for them. Counts of starts, wins, hints and
 * second chances are kept in the preferences, so they carry on from one run of the app to the next
 * and decide which numbered event is due. Each call raises its count, so a moment must be reported
 * just once.
 */
#include "games/sudoku/services/sudoku_analytics.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/format.h"
#include "games/sudoku/model/game_session.h"
#include "games/sudoku/model/game_settings.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"

namespace zen::Sudoku::SudokuAnalytics {
namespace {

namespace Events = SudokuAnalyticEvents;

// The counts are stored under these keys, so changing one would start its count anew.
constexpr char kStartsKey[] = "GameOverNumberSA";
constexpr char kWinsKey[] = "GameCompleteNumberSA";
// Only read, to give the count of wins its first value.
constexpr char kOlderWinsKey[] = "wonGames";
constexpr char kHintsKey[] = "HintsNumberSA";
constexpr char kSecondChancesKey[] = "MistakeUsesCountSA";

TextPayload NewSessionPayload(const GameSession& session, const GameSettings& settings) {
  TextPayload payload{{"GUID", session.GUID()},
                      {"Seed", ToText(session.LevelIndex())},
                      {"Difficulty", ToText(session.Difficulty())},
                      {"MistakeLimit", ToText(session.MistakeLimitMode())},
                      {"AutoCheckMistakes", ToText(session.AutocheckForMistakes())},
                      {"DailyChallenge", ToText(session.IsDailyChallenge())}};
  // Only a daily challenge has a day; for other sessions the key is left out.
  if (const auto* daily = session.AsDaily()) {
    payload["DailyChallengeDay"] = FormatDate(daily->DailyChallengeDay(), "dd-MMM-yyyy");
  }
  // The settings go in last, so one that shares a key with an entry above replaces its value.
  for (const auto& [key, value] : settings.GetAnalyticsPayload()) payload[key] = value;
  return payload;
}

/// How the events that exist for each kind of game end.
std::string KindOf(const GameSession& session) {
  // A daily challenge goes by that name alone, whatever its difficulty.
  return session.IsDailyChallenge() ? GameTypeDailyChallenge : EnumName(session.Difficulty());
}

// The count must equal a milestone, so passing one sends nothing: with 10 and 20 in the list, the
// 10th sends an event and the 11th none.
void CountTowardsMilestones(const std::string& key, std::string_view eventMask, std::initializer_list<int> milestones) {
  const int count = PrefsEx::Increment(key);
  if (std::ranges::count(milestones, count) > 0) LogEvent(FormatMask(eventMask, count));
}

// Sends two events for each use: the total, and one that tells which use it was. The count spans
// all games, not the current one.
void CountUse(const std::string& key, const char* total, const char* firstThreeMask, const char* overThree) {
  const int count = PrefsEx::Increment(key);
  LogEvent(total);
  LogEvent(count <= 3 ? FormatMask(firstThreeMask, count) : overThree);
}

}  // namespace

void LogEvent(std::string eventName, const Payload& payload, std::optional<DateTime> customTimestamp) {
  SDK::Analytics().LogEvent(std::move(eventName), payload, customTimestamp);
}

void LogNewGame(const GameSession& session, const GameSettings& settings, GameStartType startType, Text gameType,
                Text screenName) {
  // Set first, so that the game type is in place for the events that follow.
  SDK::Analytics().SetGameType(std::move(gameType));
  // A continued game is not reported to the shell as a start, though the events and the count
  // below include it.
  if (startType != GameStartType::Continue) Shell::Instance()->ReportGameStart();
  LogEvent(Events::AdCallNewGame);
  LogEvent(Events::NewGameStartAll, NewSessionPayload(session, settings));
  SDK::Analytics().LogGameStart(startType, std::move(screenName), {{"difficulty", ToText(session.Difficulty())}});
  // The fifth call sends GameCount_Over5, and the sixth sends no milestone.
  CountTowardsMilestones(kStartsKey, "GameCount_Over{0}", {1, 2, 3, 5, 10, 20, 50, 100});
}

void LogGameRestart(const GameSession& session, const GameSettings& settings) {
  LogEvent(Events::GameRestart, NewSessionPayload(session, settings));
}

void LogGameContinued(const GameSession& session) {
  LogEvent(Events::ContinueGameAll);
  LogEvent("ContinueGame_" + KindOf(session));
}

void LogGameWon(const GameSession& session) {
  LogEvent("GameWon_" + KindOf(session));
  LogEvent(Events::GameWonAll);
  auto& preferences = Slot<Preferences>();
  // Takes over the older count once, while the new key is still missing. With 9 older wins the new
  // count is set to 9, and the next line raises it to 10 and sends GameComplete_10. It has to come
  // before that line, which creates the key.
  if (!preferences.HasKey(kWinsKey)) preferences.SetInt(kWinsKey, preferences.GetInt(kOlderWinsKey));
  CountTowardsMilestones(kWinsKey, "GameComplete_{0}", {1, 2, 3, 4, 5, 10, 25, 50});
}

void LogGameEnded(const GameSession& session, GameEndReason reason, Text screenName) {
  // The keys sent differ from the session's own names: move_count carries BlocksSolved, and seed
  // the LevelIndex that the start event calls Seed.
  SDK::Analytics().LogGameEnd(reason, std::move(screenName),
                              {{"mistakes", ToText(session.MistakesTotal())},
                               {"hints_used", ToText(session.HintsUsed())},
                               {"game_length", ToText(session.GameTime())},
                               {"move_count", ToText(session.BlocksSolved())},
                               {"difficulty", ToText(session.Difficulty())},
                               {"seed", ToText(session.LevelIndex())}});
}

void LogUseHint() { CountUse(kHintsKey, Events::HintUseTotal, Events::HintUse1_3Mask, Events::HintUseOver3); }

void LogMistakeUse() {
  CountUse(kSecondChancesKey, Events::MistakeUseTotal, Events::MistakeUse1_3Mask, Events::MistakeUseOver3);
}

}  // namespace zen::Sudoku::SudokuAnalytics
