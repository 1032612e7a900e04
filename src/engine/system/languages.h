#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_format.h"
#include "engine/core/signal.h"

namespace zen {

struct LanguageEntry {
  std::string name;  ///< "English"
  std::string code;  ///< "en", "pt-BR"
  bool enabled = true;

  void Fields(auto& field) {
    field("name", name);
    field("code", code);
    field("enabled", enabled);
  }
};

/// The language tables: `Slot<Languages>().Translate("Text/Common_Yes")`.
///
/// The resource "languages/languages.json" lists the languages; the first is the default. A table is a folder with one
/// JSON object of terms and texts for each language, such as "languages/sudoku/en.json". The table "common" is always
/// loaded. Wherever a language is named, its name or its code will do.
class Languages {
 public:
  Languages();

  /// Where two tables hold one term, the one loaded last wins; loading a table again makes it the last.
  void LoadTable(const std::string& table);

  const std::vector<LanguageEntry>& All() const { return languages_; }
  std::vector<LanguageEntry> Enabled() const;
  void EnableAll();
  /// Null for an unknown one.
  const LanguageEntry* FindLanguage(std::string_view language) const;
  const LanguageEntry& Current() const { return languages_[current_]; }
  /// False, with no change, for an unknown one.
  bool SetCurrent(std::string_view language);

  /// The text in just that language, by default the current one.
  std::optional<std::string> Find(std::string_view term, std::string_view language = {}) const;
  /// The text in the current language, else in the default one, else the term itself.
  std::string Translate(std::string_view term) const;

  /// How the current language writes dates, from the terms "Date/Months", "Date/ShortMonths", "Date/Days" and
  /// "Date/ShortDays" (names joined by commas) and "Date/MonthDayPattern" and "Date/YearMonthPattern"; English where
  /// a term is missing or has the wrong number of names.
  DateNames CurrentDateNames() const;

  /// The language or the tables have changed.
  Signal<> Changed;

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;

  const Terms& TermsOf(const std::string& table, const LanguageEntry& language) const;

  std::vector<LanguageEntry> languages_;
  std::size_t current_ = 0;
  std::vector<std::string> tables_{"common"};
  mutable std::map<std::string, Terms> termsByResource_;
};

}  // namespace zen
