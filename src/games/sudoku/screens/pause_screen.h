/*
 * Declares the pause popup, where the back button takes the same path as resuming and any close
 * ends the pause.
 */
#pragma once

#include "games/sudoku/game_pause.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class PauseScreen : public UIScreen<>, public GamePause::Holder {
 public:
  void ResumeGame();
  void OnAndroidBackPressed() override { ResumeGame(); }
  void OnClose() override { GamePause::End(); }

 private:
  void Build(Node& root) override;
  void OnScreenLoaded() override;
};

}  // namespace zen::Sudoku
