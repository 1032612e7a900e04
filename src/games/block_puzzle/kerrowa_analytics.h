#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/analytics/event.h"
#include "platform/core/manager_singleton.h"

namespace zen::BlockPuzzle {

/// The names of the block puzzle's events. A "%" is replaced by a count or a step when the event is sent.
namespace KerrowaAnalyticEvents {
inline constexpr std::string_view TutorialStart = "Tutorial_Start", TutorialComplete = "Tutorial%_Complete",
                                  TutorialSkipped = "Tutorial_Skipped", GameStart = "Game_Start",
                                  GameStartX = "Game_Start%", BankComplete = "Bank_Complete%",
                                  ShapePlaced = "Shape_Placed%", BlocksCleared = "Blocks_Cleared%",
                                  GameEnd = "Game_End", GameEndX = "Game_End%", GameRestart = "Game_Restart",
                                  HighScoreBeaten = "High_Score_Beaten", GameEndAnimation = "Game_End_Animation",
                                  GameEndScreen = "Game_End_Screen", HighScoreCleared = "High_Score_Cleared",
                                  TutorialReplayed = "Tutorial_Replayed",
                                  GameEndAnimationStart = "Game_End_Animation_Start",
                                  GameEndAnimationFinish = "Game_End_Animation_Finish", GameContinue = "Game_Continue",
                                  AdCallCoolDownBlock = "Ad_Call_CoolDownBlock",
                                  FreezeOnTutorial = "Freeze_On_Tutorial", LanguageMenu = "Language_Menu",
                                  LanguageSelected = "Language_Selected", Lobby = "Lobby",
                                  GameStartFromLobby = "Game_Start_FromLobby",
                                  GameContinueFromLobby = "Game_Continue_FromLobby",
                                  DailyChallengeStartFromLobby = "DailyChallenge_Start_FromLobby",
                                  DailyChallengeContinueFromLobby = "DailyChallenge_Continue_FromLobby",
                                  DailyChallengeStart = "DailyChallenge_Start",
                                  DailyChallengeStartX = "DailyChallenge_Start_%",
                                  DailyChallengeWin = "DailyChallenge_Win", DailyChallengeWinX = "DailyChallenge_Win_%",
                                  DailyChallengeLose = "DailyChallenge_Lose",
                                  DailyChallengeRetry = "DailyChallenge_Retry",
                                  DCCollectionScreen = "DC_CollectionScreen",
                                  MinigameStartFromLobby = "Minigame_Start_FromLobby",
                                  MinigameStartFromGameEnd = "Minigame_Start_FromGameEnd",
                                  MinigameStart = "Minigame_Start", MinigameRetry = "Minigame_Retry",
                                  MinigameWin = "Minigame_Win", MinigameLose = "Minigame_Lose",
                                  MinigameUnlocked = "Minigame_Unlocked", TrackingNativeView = "Tracking_Native_View",
                                  TrackingNativeYes = "Tracking_Native_Yes", TrackingNativeNo = "Tracking_Native_No",
                                  LAT = "LAT", NOT_LAT = "NOT_LAT";

/// 250, 500, 1000, 1500 and 2000 points.
inline constexpr std::array<std::string_view, 5> ScoreEvents{
    "ScoreReached_250", "ScoreReached_500", "ScoreReached_1000", "ScoreReached_1500", "ScoreReached_2000"};
/// Tiny, small, medium and large.
inline constexpr std::array<std::string_view, 4> DailyChallengeGemsCollectedEvents{
    "DC_TinyGem_Collected", "DC_SmallGem_Collected", "DC_MediumGem_Collected", "DC_LargeGem_Collected"};
}  // namespace KerrowaAnalyticEvents

/// The block puzzle's way to the platform's analytics: plain and screen events, and events that are sent only at
/// certain counts, which it keeps in the preferences.
class KerrowaAnalytics : public ManagerSingleton<KerrowaAnalytics> {
 public:
  static constexpr char TodayStartPrefKey[] = "AnalyticsTodayStart";
  static constexpr char GamesCountTodayPrefKey[] = "AnalyticsGamesCountToday";

  static void LogEvent(std::string_view name, const Payload& payload = {},
                       std::optional<DateTime> customTimestamp = std::nullopt);
  static void LogEventScreenShown(std::string_view screenName, std::string_view argumentType = {},
                                  std::string_view argumentValue = {});
  static int GetEventCountedCount(std::string_view name);
  /// Counts the event, and sends it when the count is one of `availableIndexes`, with the count for its "%".
  static void LogEventCounted(std::string_view name, const Payload& payload, const std::vector<int>& availableIndexes);
  /// The 1st, 2nd, 5th and 10th game start of the install.
  static void LogEventGameStartX();
  /// Steps 1 to 4.
  static void LogEventTutorialStepComplete(int step);
  /// With the lobby variant.
  static void LogEventLobby(std::string_view name);
  static Payload GetLobbyTestPayload();

  /// Once in the life of the install.
  static void LogEventUnique(std::string_view name, const Payload& payload = {},
                             std::optional<DateTime> customTimestamp = std::nullopt);
  static bool IsEventLogged(std::string_view name);
  static std::string GetUniqueKey(std::string_view name) { return "ANALYTIC_EVT_" + std::string(name); }
  static int GetIncrementCounter(const std::string& key, bool autosave);
  /// Starts a new day of counted games when 22 hours have passed since the last.
  static void CheckTodayReset();
};

}  // namespace zen::BlockPuzzle
