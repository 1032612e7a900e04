#include "games/sudoku/screens/language_button.h"

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/sudoku/services/localization.h"

namespace zen::Sudoku {
namespace {

/// A language that has no name of its own is given by its identifier, in italics.
std::string OwnName(const std::string& language) {
  const auto& tables = Slot<Languages>();
  const std::string first = Localization::SupportedLanguages().at(0);
  const auto name = tables.Find(Localization::LanguageKey, language);
  if (!name || (language != first && name == tables.Find(Localization::LanguageKey, first))) return "<i>" + language;
  return tables.Find(Localization::FontPrefixKey, language).value_or("") + *name;
}

}  // namespace

void LanguageButton::Initialize(const std::string& language, ToggleGroup& toggleGroup, bool selected) {
  ChoiceRow::Initialize(language, OwnName(language), toggleGroup, selected);
}

}  // namespace zen::Sudoku
