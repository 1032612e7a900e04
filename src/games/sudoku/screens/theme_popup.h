/*
 * Declares a popup that offers the themes in a scrolling list, and the toggle row that stands for
 * one of them.
 */
#pragma once

#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/routine.h"
#include "games/sudoku/themes/theme.h"
#include "ui/navigation/ui_screen.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::Sudoku {

/// A row with a theme's swatch and name.
class ThemeToggle : public Vantor::UI::VantorToggle {
 public:
  explicit ThemeToggle(const Theme& theme) : theme_(theme) {}

  std::string_view ThemeName() const { return theme_.themeName; }

 private:
  void Build(Node& row) override;

  // Held by reference, and ThemeName returns a view into it, so the theme must outlive the row.
  const Theme& theme_;
};

class ThemePopup : public UIScreen<> {
 public:
  // Sets both the list's height and the row index from which ScrollToCurrent goes to the end.
  static constexpr int MaxVisibleItems = 6;

 private:
  void Build(Node& root) override;
  void OnCreate() override { ScrollToCurrent(); }
  void OnScreenLoaded() override;
  Routine ScrollToCurrent();
  std::vector<Ref<ThemeToggle>>::const_iterator FindCurrent() const;

  std::vector<Ref<ThemeToggle>> toggles_;
  Ref<ScrollView> scrollRect_;
};

}  // namespace zen::Sudoku
