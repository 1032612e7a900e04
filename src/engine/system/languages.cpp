/*
 * Looks up texts by term in the loaded tables, the latest loaded first, for a language given by
 * name or code. Find asks TermsOf for a table's terms, which reads the resource at its first use
 * and keeps it; Translate adds the fallback to the default language and then to the term.
 * LoadTable and SetCurrent raise Changed when something did change.
 */
#include "engine/system/languages.h"

#include <algorithm>
#include <array>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/resources.h"

namespace zen {
namespace {

template <class T>
T ReadOrEmpty(const std::string& resource) {
  // A missing resource gives an empty T in silence; one that cannot be read or parsed is logged
  // first.
  try {
    const auto text = Slot<Resources>().ReadJson(resource);
    return text ? FromJsonText<T>(*text) : T{};
  } catch (const std::exception& error) {
    Log::Error("Cannot read the resource \"{}\": {}", resource, error.what());
    return {};
  }
}

template <std::size_t Count>
void ReadNames(const std::optional<std::string>& list, std::array<std::string, Count>& names) {
  if (!list) return;
  // A list of 11 months for 12 places is dropped whole, which leaves the defaults in `names`.
  if (const auto parts = Split(*list, ','); parts.size() == Count) std::ranges::copy(parts, names.begin());
}

}  // namespace

Languages::Languages() : languages_(ReadOrEmpty<std::vector<LanguageEntry>>("languages/languages")) {
  // Current and Translate take an entry without asking whether there is one.
  if (languages_.empty()) languages_.push_back({"English", "en"});
}

void Languages::LoadTable(const std::string& table) {
  if (tables_.front() == table) return;
  std::erase(tables_, table);
  // From "common", loading "sudoku" gives sudoku, common; loading "common" again gives common,
  // sudoku. Find takes the first hit.
  tables_.insert(tables_.begin(), table);
  Changed.Raise();
}

std::vector<LanguageEntry> Languages::Enabled() const {
  auto enabled = languages_;
  std::erase_if(enabled, [](const LanguageEntry& language) { return !language.enabled; });
  return enabled;
}

void Languages::EnableAll() {
  for (auto& language : languages_) language.enabled = true;
}

const LanguageEntry* Languages::FindLanguage(std::string_view language) const {
  const auto found = std::ranges::find_if(languages_, [language](const LanguageEntry& entry) {
    // Names must match in case, codes need not: for the entry English, "EN" is found and "english"
    // is not.
    return entry.name == language || EqualsIgnoringCase(entry.code, language);
  });
  return found == languages_.end() ? nullptr : &*found;
}

bool Languages::SetCurrent(std::string_view language) {
  const LanguageEntry* entry = FindLanguage(language);
  if (!entry) return false;
  if (entry != &Current()) {
    current_ = entry - languages_.data();
    Changed.Raise();
  }
  return true;
}

std::optional<std::string> Languages::Find(std::string_view term, std::string_view language) const {
  const LanguageEntry* entry = language.empty() ? &Current() : FindLanguage(language);
  if (!entry) return std::nullopt;
  for (const std::string& table : tables_) {
    const Terms& terms = TermsOf(table, *entry);
    if (const auto found = terms.find(term); found != terms.end()) return found->second;
  }
  return std::nullopt;
}

DateNames Languages::CurrentDateNames() const {
  DateNames names;
  ReadNames(Find("Date/Months"), names.months);
  ReadNames(Find("Date/ShortMonths"), names.shortMonths);
  ReadNames(Find("Date/Days"), names.days);
  ReadNames(Find("Date/ShortDays"), names.shortDays);
  names.monthDay = Find("Date/MonthDayPattern").value_or(names.monthDay);
  names.yearMonth = Find("Date/YearMonthPattern").value_or(names.yearMonth);
  return names;
}

std::string Languages::Translate(std::string_view term) const {
  if (auto text = Find(term)) return *std::move(text);
  return Find(term, languages_.front().name).value_or(std::string(term));
}

const Languages::Terms& Languages::TermsOf(const std::string& table, const LanguageEntry& language) const {
  const auto [entry, isNew] = termsByResource_.try_emplace(fmt::format("languages/{}/{}", table, language.code));
  // A failed read stays in the map as empty terms, so it is tried and logged once. References into
  // a std::map stay valid as it grows.
  if (isNew) entry->second = ReadOrEmpty<Terms>(entry->first);
  return entry->second;
}

}  // namespace zen
