#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "ui/widgets/vantor_button.h"

namespace zen::Sudoku {

/// Makes a list row the choice of one language, which it names in that language.
class LanguageButton : public Vantor::UI::VantorButton {
 public:
  void Initialize(std::string language, ToggleGroup& toggleGroup, bool selected);
  const std::string& Language() const { return language_; }

  Signal<const LanguageButton&> Selected;

 private:
  void Build(Node& row) override;
  void Choose();

  Ref<Toggle> toggle_;
  Ref<Label> langLabel_;
  std::string language_;
};

}  // namespace zen::Sudoku
