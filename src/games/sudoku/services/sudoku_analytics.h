#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "platform/analytics/game_events.h"
#include "platform/analytics/payload.h"

namespace zen::Sudoku {

class GameSession;
class GameSettings;

/// Sudoku's events, and the lifetime counters whose milestones are events too.
namespace SudokuAnalytics {

/// From where a game starts, or where it ends.
inline constexpr char HowToPlayScreen[] = "HowToPlay";
inline constexpr char MainScreen[] = "Main";
inline constexpr char LoseScreen[] = "Lose";
inline constexpr char NewGameScreen[] = "NewGame";
inline constexpr char GameSelectPopupScreen[] = "GameSelectPopup";
inline constexpr char WinScreen[] = "Win";
inline constexpr char TitleScreen[] = "Title";
inline constexpr char CalendarScreen[] = "Calendar";
inline constexpr char LobbyScreen[] = "Lobby";

inline constexpr char GameTypeDailyChallenge[] = "DailyChallenge";
inline constexpr char GameTypeNormal[] = "";

using Text = std::optional<std::string>;

void LogEvent(std::string eventName, const Payload& payload = {}, std::optional<DateTime> customTimestamp = {});

/// A plain game has no game type. Unless the game is continued, the shell hears of it too.
void LogNewGame(const GameSession& session, const GameSettings& settings, GameStartType startType, Text gameType,
                Text screenName);
void LogGameRestart(const GameSession& session, const GameSettings& settings);
/// "ContinueGame_All", and the event of the session's difficulty or of the daily challenge.
void LogGameContinued(const GameSession& session);
void LogGameWon(const GameSession& session);
void LogGameEnded(const GameSession& session, GameEndReason reason, Text screenName);

void LogUseHint();
/// A second chance was asked for.
void LogMistakeUse();

}  // namespace SudokuAnalytics
}  // namespace zen::Sudoku
