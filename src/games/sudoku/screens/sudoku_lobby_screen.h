/*
 * Declares the screen as public click handlers and a private build split into a daily card and a
 * pair of button groups. Widgets are held as Refs in members, so that methods running after the
 * build can still reach them.
 */
#pragma once

#include "engine/canvas/label.h"
#include "ui/navigation/ui_screen.h"
#include "ui/widgets/circle_progressbar.h"

namespace zen::Sudoku {

/// Sudoku's home screen: the unfinished game, a new one, and today's challenge.
class SudokuLobbyScreen : public UIScreen<> {
 public:
  void ContinueGameClick();
  void NewGameClick();
  void PlayDailyChallengeClick();
  void ViewDailyChallengeCalendar();
  void OnClickHomeButton();
  // The system's back button takes the same path as the home button, so a change to
  // OnClickHomeButton changes both.
  void OnAndroidBackPressed() override { OnClickHomeButton(); }

 private:
  void Build(Node& root) override;
  void BuildDailyCard(Node& parent);
  void BuildDailyStates(Node& place);
  void BuildGameButtons(Node& parent);

  void OnScreenLoading() override;
  void OnScreenLoaded() override;
  void FillTheView();
  void ShowDailyChallenge();

  Ref<Node> dailyChallengesStartState_, dailyChallengesContinueState_, dailyChallengesFinishedState_;
  Ref<Label> dailyChallengePercentLabel_, dailyChallengeButtonLabel_, continueSimpleGameLabel_;
  Ref<CircleProgressbar> dailyChallengeProgressbar_;
  Ref<Node> continueButtonGroup_, newGameButtonGroup_, multigameHomeButton_;
};

}  // namespace zen::Sudoku
