#pragma once

#include <memory>

#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class GameSession;
class SudokuController;

/// The game screen. The controller lives in it, so the clock stops when the screen goes.
class SudokuMainScreen : public UIScreen<> {
 public:
  void Initialize(std::shared_ptr<GameSession> session);
  void OnAndroidBackPressed() override;
  void OnClose() override;

 private:
  void Build(Node& root) override;

  Ref<SudokuController> sudokuController_;
};

}  // namespace zen::Sudoku
