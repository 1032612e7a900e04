/*
 * Declares the statistics screen and the popup that confirms a reset. The screen keeps references
 * to its tabs, labels and ring, so that changing the difficulty only replaces their contents.
 */
#pragma once

#include <map>

#include "engine/canvas/label.h"
#include "games/sudoku/rules/game_difficulty.h"
#include "ui/navigation/simple_popup.h"
#include "ui/widgets/circle_progressbar.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::Sudoku {

/// Asks before the statistics are reset.
class SimpleChoicePopup : public SimplePopup {};

class StatisticsScreen : public UIScreen<> {
 public:
  void ClearStatsButtonClicked();

 private:
  void Build(Node& root) override;
  void BuildTabs(Node& parent);
  void BuildSummary(Node& parent);
  void OnScreenLoading() override;

  void FillStats(GameDifficulty difficulty);

  // One tab for each difficulty, filled by BuildTabs and used to choose the opening one.
  std::map<GameDifficulty, Ref<Vantor::UI::VantorToggle>> toggles_;
  Ref<Label> gamesPlayedLabel_, gamesCompletedLabel_, gamesCompletioRatioLabel_;
  Ref<Label> bestTimeLabel_, averageTimeLabel_, currentWinStreakLabel_, longestWinStreakLabel_;
  // Shows the same ratio as the label inside it, as a fraction rather than a percentage.
  Ref<CircleProgressbar> ratioRing_;
};

}  // namespace zen::Sudoku
