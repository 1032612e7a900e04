#include "games/sudoku/themes/theme_applier.h"

#include "engine/graphics/draw_list.h"
#include "games/sudoku/themes/theme_manager.h"
#include "ui/style/metrics.h"

namespace zen::Sudoku {

void ThemeApplier::Keep(Graphic& graphic, Color Theme::* color) {
  if (auto* applier = graphic.GetNode().GetInParents<ThemeApplier>()) applier->elements_.push_back({graphic, color});
  graphic.SetColor(CurrentTheme().*color);
}

SudokuColorStates& ThemeApplier::Keep(SudokuColorStates& states) {
  if (auto* applier = states.GetNode().GetInParents<ThemeApplier>()) applier->colorStates_.emplace_back(states);
  states.ChangeColors(CurrentTheme());
  return states;
}

void ThemeApplier::ApplyTheme() const {
  const Theme& theme = CurrentTheme();
  for (const auto& [graphic, color] : elements_) {
    if (graphic) graphic->SetColor(theme.*color);
  }
  for (const auto& states : colorStates_) {
    if (states) states->ChangeColors(theme);
  }
}

void ThemeApplier::OnEnable() {
  if (const auto manager = ThemeManager::Instance()) manager->ThemeChanged.Connect(*this, &ThemeApplier::ApplyTheme);
  ApplyTheme();
}

void ThemeApplier::OnDisable() {
  if (const auto manager = ThemeManager::Instance()) manager->ThemeChanged.Disconnect(*this);
}

void CameraBackgroundThemeApplier::OnCreate() {
  if (const auto manager = ThemeManager::Instance()) {
    manager->ThemeChanged.Connect(*this, &CameraBackgroundThemeApplier::ApplyBackgroundColor);
  }
  ApplyBackgroundColor();
}

void CameraBackgroundThemeApplier::ApplyBackgroundColor() {
  const Theme& theme = CurrentTheme();
  SetColor(theme.mainBackgroundColor);
  SetLook(material_, theme.mainBackgroundMaterial.empty() ? Picture() : Picture::Load(theme.mainBackgroundMaterial));
}

void CameraBackgroundThemeApplier::Draw(DrawList& list) const {
  const Rect rect = GetNode().LocalRect();
  list.AddBox(rect, {.fill = GetColor()});
  if (material_)
    list.AddPicture(rect, material_, {.window = {{0, 0}, rect.Size() / (material_.Size() * style::Dp(1))}});
}

}  // namespace zen::Sudoku
