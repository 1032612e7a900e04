#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class PauseScreen : public UIScreen<> {
 public:
  void ResumeGame();
  void OnAndroidBackPressed() override { ResumeGame(); }

 private:
  void Build(Node& root) override;
  void OnScreenLoaded() override;
};

}  // namespace zen::Sudoku
