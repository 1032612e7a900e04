#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/graphics/picture.h"
#include "games/sudoku/themes/color_states.h"

namespace zen::Sudoku {

/// While it is enabled, keeps elements in those colours of the current theme that the shared style has no tone for.
class ThemeApplier : public Component {
 public:
  /// Both enrol an element with the nearest applier on or above its node, and colour it at once.
  static void Keep(Graphic& graphic, Color Theme::* color);
  static SudokuColorStates& Keep(SudokuColorStates& states);

  void ApplyTheme() const;

 private:
  struct Element {
    Ref<Graphic> graphic;
    Color Theme::* color;
  };

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Element> elements_;
  std::vector<Ref<SudokuColorStates>> colorStates_;
};

/// Fills its node with the current theme's background: its colour, and over that its material.
class CameraBackgroundThemeApplier : public Graphic {
 public:
  void ApplyBackgroundColor();
  void Draw(DrawList& list) const override;

 private:
  void OnCreate() override;

  Picture material_;
};

}  // namespace zen::Sudoku
