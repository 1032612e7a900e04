/*
 * Turns a list row into a button with a toggle that displays its state. Build wires the parts,
 * Initialize gives them their content and group, and a tap runs Choose, which sets the toggle and
 * then tells the listeners.
 */
#include "ui/style/choice_row.h"

#include "engine/canvas/layers.h"
#include "ui/style/buttons.h"
#include "ui/style/palette.h"
#include "ui/style/text.h"

namespace zen::style {

void ChoiceRow::Build(Node& row) {
  // The row must already hold its label when this runs.
  label_ = *row.GetInChildren<Label>();
  auto& mark = Symbol(row, "radio_button_unchecked", Tone::SoftInk);
  // The toggle only shows the choice: taps pass it by, to the button.
  mark.GetNode().Add<Raycaster>().SetEnabled(false);
  toggle_ = mark.GetNode().Add<Toggle>();
  toggle_->Switched.Connect(mark, [&mark](bool on, Pace) {
    mark.SetName(on ? "check_circle" : "radio_button_unchecked");
    Paint(mark, on ? Tone::Accent : Tone::SoftInk);
  });
  row.Add<Vantor::UI::ButtonAnimation>(PressClips());
  Clicked.Connect(*this, &ChoiceRow::Choose);
}

void ChoiceRow::Initialize(std::string key, const std::string& text, ToggleGroup& toggleGroup, bool selected) {
  key_ = std::move(key);
  label_->SetText(text);
  toggle_->SetOn(selected);
  toggle_->SetGroup(&toggleGroup);
}

void ChoiceRow::Choose() {
  PlayClickSound();
  // Sets the toggle on rather than flipping it, so tapping the chosen row leaves it chosen;
  // Selected is raised even then.
  toggle_->SetOn(true);
  Selected.Raise(*this);
}

}  // namespace zen::style
