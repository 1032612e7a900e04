/*
 * Holds the event names as constants, so that senders share one spelling, and the words for a
 * switch's state. A name with a place in it is a mask to be filled before it is sent. Some names
 * are also put together at run time from a prefix and the kind of game, as in LogGameContinued, so
 * a change here must be matched there.
 */
#pragma once

/// The names of sudoku's events. The caller fills a "{0}".
namespace zen::Sudoku::SudokuAnalyticEvents {

inline constexpr char Lobby[] = "Lobby";
inline constexpr char AdCallExtraHint[] = "Ad_Call_ExtraHint";
inline constexpr char AdCallExtraMistake[] = "Ad_Call_ExtraMistake";
inline constexpr char AdCallNewGame[] = "Ad_Call_NewGame";
inline constexpr char EraseUsed[] = "Erase_Used";
inline constexpr char UndoUsed[] = "Undo_Used";

// Sent at each use of a hint, next to one of the two below.
inline constexpr char HintUseTotal[] = "HintUse_Total";
// For the first three uses: the second sends HintUse_2. From the fourth on, HintUse_Over3 takes
// its place.
inline constexpr char HintUse1_3Mask[] = "HintUse_{0}";
inline constexpr char HintUseOver3[] = "HintUse_Over3";
// Second chances follow the same scheme as hints: the third sends MistakeUse_3, the fourth
// MistakeUse_Over3.
inline constexpr char MistakeUseTotal[] = "MistakeUse_Total";
inline constexpr char MistakeUse1_3Mask[] = "MistakeUse_{0}";
inline constexpr char MistakeUseOver3[] = "MistakeUse_Over3";

// LogNewGame sends this whatever the start type, with the session and its settings as payload.
inline constexpr char NewGameStartAll[] = "NewGameStart_All";
inline constexpr char NewGameStartDailyChallenge[] = "NewGameStart_DailyChallenge";
inline constexpr char NewGameStartEasy[] = "NewGameStart_Easy";
inline constexpr char NewGameStartMedium[] = "NewGameStart_Medium";
inline constexpr char NewGameStartHard[] = "NewGameStart_Hard";
inline constexpr char NewGameStartExpert[] = "NewGameStart_Expert";
inline constexpr char NewGameStartFromTable[] = "NewGameStart_FromTable";
inline constexpr char NewGameStartFromLobby[] = "NewGameStart_FromLobby";
// Sent by the new game button of the ordinary win screen.
inline constexpr char NewGameStartFromWinning[] = "NewGameStart_FromWinning";
inline constexpr char NewGameStartFromLosing[] = "NewGameStart_FromLosing";

// Sent for each continued game, followed by the event for its kind.
inline constexpr char ContinueGameAll[] = "ContinueGame_All";
inline constexpr char ContinueGameDailyChallenge[] = "ContinueGame_DailyChallenge";
// The ending has to equal the difficulty's enumerator, since LogGameContinued appends that name to
// its prefix.
inline constexpr char ContinueGameEasy[] = "ContinueGame_Easy";
inline constexpr char ContinueGameMedium[] = "ContinueGame_Medium";
inline constexpr char ContinueGameHard[] = "ContinueGame_Hard";
inline constexpr char ContinueGameExpert[] = "ContinueGame_Expert";

// Filled with the result of SettingsBoolToString(false), this mask gives Timer_Off.
inline constexpr char SettingsTimer[] = "Timer_{0}";
inline constexpr char SettingsMistakeLimit[] = "MistakeLimit_{0}";
inline constexpr char SettingsAutoCheckMistakes[] = "AutoCheckMistakes_{0}";
inline constexpr char SettingsHighlightDuplicates[] = "HighlightDuplicates_{0}";
inline constexpr char SettingsHighlightIdenticalDigits[] = "HighlightIdenticalDigits_{0}";
inline constexpr char SettingsAutoRemoveNotes[] = "AutoRemoveNotes_{0}";
inline constexpr char SettingsNumberFirstInputMode[] = "NumberFirstInputMode_{0}";

inline constexpr char GamePause[] = "Game_Pause";
inline constexpr char GameResume[] = "Game_Resume";
inline constexpr char GameRestart[] = "Game_Restart";
inline constexpr char GameLost[] = "Game_Lost";
// Sent for each win, after the event for its kind.
inline constexpr char GameWonAll[] = "GameWon_All";
// The difficulties have no constants of their own here: LogGameWon builds names such as
// GameWon_Easy itself.
inline constexpr char GameWonDailyChallenge[] = "GameWon_DailyChallenge";

inline constexpr char TutorialPageOpened[] = "Tutorial_Page_Opened_{0}";
inline constexpr char NotificationsReceived[] = "Notifications_Received";
inline constexpr char NotificationsOpened[] = "Notifications_Opened";
inline constexpr char SettingsOpened[] = "Settings_Open";
inline constexpr char StatisticsOpened[] = "Statistics_Open";

// Returns string literals, so the pointer stays valid throughout the run and needs no freeing.
constexpr const char* SettingsBoolToString(bool value) { return value ? "On" : "Off"; }

}  // namespace zen::Sudoku::SudokuAnalyticEvents
