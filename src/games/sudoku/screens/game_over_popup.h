#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

/// At the mistake limit: a second chance for a video, or the loss. Leaving the app while it waits is giving up.
class GameOverPopup : public UIScreen<> {
 public:
  void SecondChanceButtonClicked();
  void GoHomeButtonClicked();
  void NewGameButtonClicked();

 private:
  void Build(Node& root) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void OnVideoEnded(bool videoCompleted);
  void GiveUp();
  static void ProcessGameOver();

  bool adWatching_ = false;
};

}  // namespace zen::Sudoku
