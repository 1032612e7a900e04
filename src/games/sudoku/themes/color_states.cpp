/*
 * Mixes a graphic's colour from three colours by two weights, and lets a theme supply those three
 * by name. New colours and new weights both end in ApplyColors, so either can change without the
 * other being set again. The themed class keeps a pointer to the last theme it was given, which
 * must stay alive for later name changes.
 */
#include "games/sudoku/themes/color_states.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zen::Sudoku {

void ColorStates::ChangeColors(const Colors& colors, Alpha alpha) {
  const auto take = [alpha](Color& own, Color given) { own = alpha == Alpha::Save ? given.WithAlpha(own.a) : given; };
  take(colors_.normal, colors.normal);
  take(colors_.active, colors.active);
  take(colors_.disabled, colors.disabled);
  ApplyColors();
}

void ColorStates::SetWeights(float active, float disabled) {
  active_ = std::clamp(active, 0.0f, 1.0f);
  disabled_ = std::clamp(disabled, 0.0f, 1.0f);
  ApplyColors();
}

void ColorStates::ApplyColors() const {
  // With both weights at 0.5 the result is a quarter normal, a quarter active and half disabled; a
  // disabled weight of 1 hides the other two.
  graphic_->SetColor(Lerp(Lerp(colors_.normal, colors_.active, active_), colors_.disabled, disabled_));
}

void SudokuColorStates::SetNormalColorName(Theme::ColorName name) {
  names_.normal = name;
  // Before the first theme arrives the name is only stored, and ChangeColors picks it up later.
  if (currentTheme_) ApplyCurrentTheme();
}

void SudokuColorStates::ChangeColors(const Theme& theme) {
  currentTheme_ = &theme;
  ApplyCurrentTheme();
}

void SudokuColorStates::ApplyCurrentTheme() {
  if (!currentTheme_) {
    return Log::Error("SudokuColorStates on object: {} has no current theme set. Can't apply current theme.",
                      GetNode().Name());
  }
  ColorStates::ChangeColors({.normal = currentTheme_->GetColorByName(names_.normal),
                             .active = currentTheme_->GetColorByName(names_.active),
                             .disabled = currentTheme_->GetColorByName(names_.disabled)},
                            alpha_);
}

}  // namespace zen::Sudoku
