#include "games/sudoku/screens/language_button.h"

#include "engine/canvas/layers.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/sudoku/services/localization.h"
#include "ui/style/style.h"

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

void LanguageButton::Build(Node& row) {
  langLabel_ = *row.GetInChildren<Label>();
  auto& mark = style::Symbol(row, "radio_button_unchecked", style::Tone::SoftInk);
  // The toggle only shows the choice: taps pass it by, to the button.
  mark.GetNode().Add<Raycaster>().SetEnabled(false);
  toggle_ = mark.GetNode().Add<Toggle>();
  toggle_->Switched.Connect(mark, [&mark](bool on, Pace) {
    mark.SetName(on ? "check_circle" : "radio_button_unchecked");
    style::Paint(mark, on ? style::Tone::Accent : style::Tone::SoftInk);
  });
  row.Add<Vantor::UI::ButtonAnimation>(style::PressClips());
  Clicked.Connect(*this, &LanguageButton::Choose);
}

void LanguageButton::Initialize(std::string language, ToggleGroup& toggleGroup, bool selected) {
  language_ = std::move(language);
  langLabel_->SetText(OwnName(language_));
  toggle_->SetOn(selected);
  toggle_->SetGroup(&toggleGroup);
}

void LanguageButton::Choose() {
  style::PlayClickSound();
  toggle_->SetOn(true);
  Selected.Raise(*this);
}

}  // namespace zen::Sudoku
