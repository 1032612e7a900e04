#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "games/sudoku/themes/color_states.h"
#include "games/sudoku/themes/surface.h"

namespace zen::Sudoku {

/// While it is enabled, keeps elements in those colours of the current theme that the shared style has no tone for.
class ThemeApplier : public Component {
 public:
  /// Each enrols an element with the nearest applier on or above its node, and colours it at once.
  static void Keep(Graphic& graphic, Color Theme::* color);
  static void Keep(Surface& surface, Color Theme::* color, Material Theme::* material);
  static SudokuColorStates& Keep(SudokuColorStates& states);

  void ApplyTheme() const;

 private:
  using Dress = std::function<void(const Theme&)>;

  static void Enrol(const Component& element, Dress dress);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Dress> elements_;
};

/// Fills its node with the current theme's background.
class CameraBackgroundThemeApplier : public Surface {
 public:
  void ApplyBackgroundColor();

 private:
  void OnCreate() override;
};

}  // namespace zen::Sudoku
