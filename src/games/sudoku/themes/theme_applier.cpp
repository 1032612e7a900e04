/*
 * Keeps elements in the colours of the current theme. Keep wraps the colouring of an element in a
 * function, and Enrol runs it at once and stores it with the nearest applier above. That applier
 * runs its stored functions again when it is enabled and when the manager raises ThemeChanged.
 */
#include "games/sudoku/themes/theme_applier.h"

#include "games/sudoku/themes/theme_manager.h"

namespace zen::Sudoku {

void ThemeApplier::Keep(Graphic& graphic, Color Theme::* color) {
  Enrol(graphic, Tied(graphic, [&graphic, color](const Theme& theme) { graphic.SetColor(theme.*color); }));
}

void ThemeApplier::Keep(Surface& surface, Color Theme::* color, Material Theme::* material) {
  const auto dress = [&surface, color, material](const Theme& theme) {
    surface.SetFinish(theme.*color, theme.*material);
  };
  Enrol(surface, Tied(surface, dress));
}

SudokuColorStates& ThemeApplier::Keep(SudokuColorStates& states) {
  Enrol(states, Tied(states, [&states](const Theme& theme) { states.ChangeColors(theme); }));
  return states;
}

void ThemeApplier::Enrol(const Component& element, Dress dress) {
  dress(CurrentTheme());
  // Without an applier above it, the element keeps the colours it has just been given and does not
  // follow later themes.
  if (auto* applier = element.GetNode().GetInParents<ThemeApplier>()) applier->elements_.push_back(std::move(dress));
}

void ThemeApplier::ApplyTheme() const {
  for (const Dress& dress : elements_) dress(CurrentTheme());
}

void ThemeApplier::OnEnable() {
  if (const auto manager = ThemeManager::Instance()) manager->ThemeChanged.Connect(*this, &ThemeApplier::ApplyTheme);
  // The theme may have changed while this was disabled and disconnected, so the elements catch up
  // here.
  ApplyTheme();
}

void ThemeApplier::OnDisable() {
  if (const auto manager = ThemeManager::Instance()) manager->ThemeChanged.Disconnect(*this);
}

void CameraBackgroundThemeApplier::OnCreate() {
  if (const auto manager = ThemeManager::Instance()) {
    manager->ThemeChanged.Connect(*this, &CameraBackgroundThemeApplier::ApplyBackgroundColor);
  }
  // The signal tells only of later changes, so the present theme is applied by hand.
  ApplyBackgroundColor();
}

void CameraBackgroundThemeApplier::ApplyBackgroundColor() {
  SetFinish(CurrentTheme().mainBackgroundColor, CurrentTheme().mainBackgroundMaterial);
}

}  // namespace zen::Sudoku
