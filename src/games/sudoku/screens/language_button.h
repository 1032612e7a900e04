#pragma once

#include <string>

#include "ui/style/choice_row.h"

namespace zen::Sudoku {

/// Makes a list row the choice of one language, which it names in that language.
class LanguageButton : public style::ChoiceRow {
 public:
  void Initialize(const std::string& language, ToggleGroup& toggleGroup, bool selected);
  const std::string& Language() const { return Key(); }
};

}  // namespace zen::Sudoku
