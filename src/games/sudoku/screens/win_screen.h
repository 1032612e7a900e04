/*
 * Declares the win screen of an ordinary game and the intent that brings the game's result to it.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "games/sudoku/rules/game_difficulty.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

// Read when the screen loads. A field left out keeps its default: 0 seconds, or Easy.
struct WinScreenIntent {
  /// In seconds. The best time is the difficulty's, this game included.
  float GameTime = 0, BestTime = 0;
  GameDifficulty Difficulty = GameDifficulty::Easy;
};

class WinScreen : public UIScreen<WinScreenIntent> {
 public:
  void GoHomeButtonClicked();
  void NewGameClick();
  void StatsButtonClicked();
  void OnAndroidBackPressed() override { GoHomeButtonClicked(); }

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;

  // Set in Build and filled in OnScreenLoading, so they are not to be used before Build.
  Ref<Label> timeLabel_, bestTimeLabel_, modeValueLabel_;
  Ref<Image> difficultyIcon_;
};

}  // namespace zen::Sudoku
