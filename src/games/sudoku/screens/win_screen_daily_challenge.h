/*
 * Declares the win screen of a daily challenge and the intent that brings the result and the
 * month's tally to it.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/date_time.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

struct WinDailyChallengeScreenIntent {
  /// In seconds.
  float GameTime = 0;
  // Chooses the date shown, the trophy and the day on which the calendar opens.
  DateTime CompletedDay;
  int ComletedDaysInPlayedMonth = 0, TotalDaysInPlayedMonth = 0;
};

class WinScreenDailyChallenge : public UIScreen<WinDailyChallengeScreenIntent> {
 public:
  void GoHomeButtonClicked();
  void OpenCalendarButtonClicked();
  void OnAndroidBackPressed() override { GoHomeButtonClicked(); }
  void OnResume() override;

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;

  Ref<Label> timeLabel_, currentDayLabel_, monthlyCompletedLabel_;
  // Holds the celebration alone, so it can be emptied and filled again while the screen lives.
  Ref<Node> particles_;
  Ref<Image> trophySprite_;
};

}  // namespace zen::Sudoku
