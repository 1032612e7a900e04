#pragma once

#include "engine/canvas/graphic.h"
#include "games/sudoku/themes/theme.h"

namespace zen::Sudoku {

enum class Alpha { Replace, Save };

/// Colours a graphic by two weights, which a clip drives.
class ColorStates : public Component {
 public:
  struct Colors {
    Color normal = kWhite, active = kWhite, disabled = kWhite;
  };

  explicit ColorStates(Graphic& graphic) : graphic_(graphic) {}

  void ChangeColors(const Colors& colors, Alpha alpha = Alpha::Replace);
  void SetNormalColor(Color color) { ChangeColors({color, colors_.active, colors_.disabled}); }
  void SetActiveColor(Color color) { ChangeColors({colors_.normal, color, colors_.disabled}); }
  void SetDisabledColor(Color color) { ChangeColors({colors_.normal, colors_.active, color}); }
  /// Each counts as 0 to 1; the disabled colour is mixed in last.
  void SetWeights(float active, float disabled = 0);
  void ApplyColors() const;

 private:
  Ref<Graphic> graphic_;
  Colors colors_;
  float active_ = 0, disabled_ = 0;
};

/// Takes its three colours from a theme.
class SudokuColorStates : public ColorStates {
 public:
  struct Names {
    Theme::ColorName normal = Theme::ColorName::Dark;
    Theme::ColorName active = Theme::ColorName::Main;
    Theme::ColorName disabled = Theme::ColorName::Disabled;
  };

  SudokuColorStates(Graphic& graphic, Names names, Alpha alpha = Alpha::Replace)
      : ColorStates(graphic), names_(names), alpha_(alpha) {}

  void SetNormalColorName(Theme::ColorName name);
  void ChangeColors(const Theme& theme);
  void ApplyCurrentTheme();

 private:
  Names names_;
  Alpha alpha_;
  const Theme* currentTheme_ = nullptr;
};

}  // namespace zen::Sudoku
