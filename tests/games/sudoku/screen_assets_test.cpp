/*
 * Checks the texts and pictures the screens rely on across all languages. Each language's tables
 * are reduced to an outline of terms and compared with the English one, so a translation may word
 * a text freely but must keep its places for values. Dates and monthly trophies are checked
 * through the functions that produce them.
 */
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/system/languages.h"
#include "engine/system/resources.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/services/localization.h"
#include "support/engine/engine_test.h"

namespace zen::Sudoku {
namespace {

using SudokuScreenAssetsTest = EngineTest;

/// Of each term: its places for values, and whether it has a text at all.
auto Outline(std::string_view table, std::string_view code) {
  // Named because the token iterator keeps a pointer to the expression; a temporary would be gone
  // before it is used.
  const std::regex place(R"(\{[^}]*\})");
  const Json terms = ParseJson(Slot<Resources>().Require(fmt::format("languages/{}/{}.json", table, code)));
  std::map<std::string, std::pair<std::multiset<std::string>, bool>> outline;
  for (const auto& [term, value] : terms.items()) {
    const auto text = value.get<std::string>();
    // A multiset ignores the order of places but not their number: "{1} of {0}" matches "{0} of
    // {1}", while a text that drops or repeats one does not.
    outline[term] = {{std::sregex_token_iterator(text.begin(), text.end(), place), {}}, text.empty()};
  }
  return outline;
}

TEST_F(SudokuScreenAssetsTest, EveryLanguageHasEveryTermWithTheSamePlaces) {
  ASSERT_EQ(Slot<Languages>().All().size(), 5);
  for (const LanguageEntry& language : Slot<Languages>().All()) {
    for (const char* table : {"common", "sudoku"}) {
      auto outline = Outline(table, language.code);
      for (const auto& [term, expected] : Outline(table, "en")) {
        // Taking each matched term out leaves behind just those that English lacks, which the
        // check after the loop reports. A missing term gives an empty handle, so it is tested
        // before mapped() is called.
        const auto found = outline.extract(term);
        EXPECT_TRUE(found && found.mapped() == expected) << language.name << ": " << term;
      }
      EXPECT_THAT(outline, testing::IsEmpty()) << language.name;
    }
  }
}

TEST_F(SudokuScreenAssetsTest, EveryLanguageWritesDatesInItsOwnWay) {
  // Month names differ by use: French writes "26 décembre" within a date but "Décembre 2026" as a
  // heading.
  const std::map<std::string, std::string> expected{{"English", "Sat|Saturday|Dec|December 26|December 2026"},
                                                    {"German", "Sa|Samstag|Dez.|26. Dezember|Dezember 2026"},
                                                    {"Spanish", "sáb|sábado|dic|26 de diciembre|Diciembre de 2026"},
                                                    {"French", "sam.|samedi|déc.|26 décembre|Décembre 2026"},
                                                    {"Italian", "sab|sabato|dic|26 dicembre|Dicembre 2026"}};
  const DateTime day(2026, 12, 26);
  Localization::LoadTable();
  Localization::EnableAllSuportedLanguages();
  for (const auto& [language, texts] : expected) {
    Localization::SetLanguage(language);
    // A lone "M" is the pattern for day and month together, not for the number of the month.
    EXPECT_EQ(fmt::format("{}|{}|{}", Localization::GetDateText(day, "ddd|dddd|MMM"),
                          Localization::GetDateText(day, "M"), Localization::Text::GetCalendarMonthText(day)),
              texts);
  }
}

TEST_F(SudokuScreenAssetsTest, EachMonthHasItsOwnTrophyInEveryYearEvenBeforeTheFirst) {
  std::set<Picture> trophies;
  for (int month = 1; month <= 12; ++month) {
    const Picture trophy = TrophyContainer::GetTrophySprite({2026, month, 28});
    // Another year and another day of the month must not change the picture; the set then shows
    // that no two months share one.
    EXPECT_TRUE(trophy == TrophyContainer::GetTrophySprite({1999, month, 1})) << month;
    trophies.insert(trophy);
  }
  EXPECT_EQ(trophies.size(), 12);
  EXPECT_TRUE(TrophyContainer::GetTrophySprite({2026, 2, 1}) == Picture::Load("art/sudoku/trophies/february.svg"));
}

}  // namespace
}  // namespace zen::Sudoku
