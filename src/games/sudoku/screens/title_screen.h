#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

/// Shows nothing: it gives way at once to the screen on which sudoku opens.
class TitleScreen : public UIScreen<> {
 public:
  /// Replaces the top screen, if any: with the rules in the app's first run, and later with sudoku's home screen.
  static void PushGameScreen(INavigation& navigation);
  void ContinueLoading() { PushGameScreen(*Navigation); }

 private:
  void OnScreenLoaded() override { ContinueLoading(); }
};

}  // namespace zen::Sudoku
