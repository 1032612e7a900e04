#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_format.h"
#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "games/sudoku/rules/daily_challenges_progress_data.h"
#include "games/sudoku/rules/game_difficulty.h"

/// Sudoku's texts in the current language. The tables are assets/languages/sudoku/<code>.json.
namespace zen::Sudoku::Localization {

/// The term's text; for a term that no table has, the term.
std::string Translate(std::string_view term);

/// A term of the tables. Calling it gives its text, with the values in its places: `Text::Yes()`,
/// `Mask::MistakeLimitModeMaskKey(1, 3)`.
struct Term {
  const char* key;

  std::string operator()(const auto&... values) const { return FormatMask(Translate(key), values...); }
};

inline constexpr char LanguageKey[] = "Text/Language";
inline constexpr char FontPrefixKey[] = "Fonts/FontPrefix";

namespace Text {

inline constexpr Term Yes{"Text/Common_Yes"};
inline constexpr Term No{"Text/Common_No"};
inline constexpr Term Play{"Text/Common_Play"};
inline constexpr Term Continue{"Text/Common_Continue"};
inline constexpr Term Replay{"Text/Common_Replay"};
inline constexpr Term OkButton{"Text/Common_Ok"};
inline constexpr Term CancelButton{"Text/Common_Cancel"};
inline constexpr Term GoHomeButton{"Text/Common_GoHome"};
inline constexpr Term GameOverTitle{"Text/Common_GameOver"};
inline constexpr Term WarningTitle{"Text/Common_Warning"};
inline constexpr Term NoInternetConnection{"Text/Common_NoInternet"};
inline constexpr Term LostGameWithMistakes{"Text/Win_LostByMistakes"};
inline constexpr Term ApplyChangesNextTime{"Text/Settings_ApplyChangesNextTime"};
inline constexpr Term ResetStats{"Text/Stats_ResetPopupText"};
inline constexpr Term ResetButton{"Text/Stats_ResetActionButton"};
inline constexpr Term WinChallengeDateFormat{"Text/WinChallenge_DateTimeFormat"};
inline constexpr Term LeaveGameTitle{"Text/LeaveGame_Title"};
inline constexpr Term LeaveGameMessage{"Text/LeaveGame_Message"};

std::string DailyChallengeButtonInLobbyText(DailyChallengeDayStatus status, DateTime date);
std::string GetCalendarMonthText(DateTime firstDayOfDisplayedMonth);
std::string GetThemeName(std::string_view themeName);

}  // namespace Text

namespace Mask {
inline constexpr Term SettingsVersionMaskKey{"Text/Settings_VersionNumber"};
inline constexpr Term MistakeLimitModeMaskKey{"Text/MainScreen_MistakesMask"};
inline constexpr Term ContinueSimpleGameButtonMask{"Text/Lobby_ContinueSimpleGameMask"};
}  // namespace Mask

namespace Format {
inline constexpr Term FontBrownUnderlineMaterialPrefix{"Fonts/FontBrownUnderlineMaterialPrefix"};
inline constexpr char DailyChallengesDisplayDateFormat[] = "M";
}  // namespace Format

/// Puts sudoku's table before the other games'.
void LoadTable();

/// The names of the enabled languages, the default first.
std::vector<std::string> SupportedLanguages();
std::string CurrentLanguage();
void SetLanguage(std::string_view language);
/// Raised by every `SetLanguage`.
Signal<>& LanguageChanged();
void EnableAllSuportedLanguages();

/// The current language's names and patterns of dates, from the terms "Date/...". A list is parted by commas, and the
/// days begin with Sunday.
DateNames Culture();

/// "01 : 15", and from an hour on "01 : 02 : 05".
std::string GetTimeText(float seconds);
/// 0.37 reads "37%".
std::string GetPercentText(float value);
std::string GetDateText(DateTime date, std::string_view format);
std::string GetDifficultyText(GameDifficulty difficulty);

}  // namespace zen::Sudoku::Localization
