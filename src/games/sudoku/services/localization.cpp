/*
 * Gives sudoku's texts by passing terms to the shared Languages slot and by formatting times,
 * dates and percentages. No language or text is kept here: a call reads the language current at
 * that moment. A string fetched earlier therefore stays as it was, and whoever shows it must fetch
 * it again after LanguageChanged.
 */
#include "games/sudoku/services/localization.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/languages.h"
#include "games/sudoku/rules/time_text.h"

namespace zen::Sudoku::Localization {
namespace {

// A type of its own, so that Slot gives this signal an instance apart from other signals.
struct LanguageChange : Signal<> {};

// Three cases: a challenge under way is continued, a passed one replayed, and one in any other
// status played.
const char* DailyChallengeButtonTerm(DailyChallengeDayStatus status) {
  if (IsUnderWay(status)) return "Text/Lobby_ContinueChallengeMask";
  return status == DailyChallengeDayStatus::Passed ? "Text/Lobby_ReplayChallengeMask" : "Text/Lobby_PlayChallengeMask";
}

}  // namespace

std::string Translate(std::string_view term) { return Slot<Languages>().Translate(term); }

std::string Text::DailyChallengeButtonInLobbyText(DailyChallengeDayStatus status, DateTime date) {
  // The mask is translated before the date goes in, so a language decides where the date stands.
  return Term{DailyChallengeButtonTerm(status)}(GetDateText(date, Format::DailyChallengesDisplayDateFormat));
}

std::string Text::GetCalendarMonthText(DateTime firstDayOfDisplayedMonth) {
  // Some languages write the names of months in small letters, hence the capital for a heading.
  return Capitalize(GetDateText(firstDayOfDisplayedMonth, "Y"));
}

std::string Text::GetThemeName(std::string_view themeName) {
  return Translate(fmt::format("Text/Themes_{}", themeName));
}

void LoadTable() { Slot<Languages>().LoadTable("sudoku"); }

std::vector<std::string> SupportedLanguages() {
  std::vector<std::string> names;
  for (const LanguageEntry& language : Slot<Languages>().Enabled()) names.push_back(language.name);
  return names;
}

std::string CurrentLanguage() { return Slot<Languages>().Current().name; }

void SetLanguage(std::string_view language) {
  // The language changes before the signal, so listeners that fetch their texts again get the new
  // ones.
  Slot<Languages>().SetCurrent(language);
  LanguageChanged().Raise();
}

Signal<>& LanguageChanged() { return Slot<LanguageChange>(); }

void EnableAllSuportedLanguages() { Slot<Languages>().EnableAll(); }

DateNames Culture() { return Slot<Languages>().CurrentDateNames(); }

std::string GetTimeText(float seconds) { return TimeText(seconds); }

std::string GetPercentText(float value) { return FormatMask("{0:0}%", value * 100); }

std::string GetDateText(DateTime date, std::string_view format) { return FormatDate(date, format, Culture()); }

std::string GetDifficultyText(GameDifficulty difficulty) {
  // The enumerator's name is part of the term: Easy looks up Text/Difficulty_Easy. Renaming an
  // enumerator means renaming its term.
  return Translate("Text/Difficulty_" + EnumName(difficulty));
}

}  // namespace zen::Sudoku::Localization
