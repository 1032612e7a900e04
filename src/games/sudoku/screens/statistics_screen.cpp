/*
 * Shows the player's figures for one difficulty at a time, chosen by a row of tabs. Build only
 * creates empty labels; they are filled by FillStats, which runs when a tab turns on. Opening the
 * screen switches on the tab of the game in progress, and that same callback brings in the first
 * figures. Resetting asks first, then clears the data and fills the labels again.
 */
#include "games/sudoku/screens/statistics_screen.h"

#include <algorithm>

#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using style::Term;
using style::Tone;

/// A daily challenge has no figures of its own.
GameDifficulty OpeningDifficulty() {
  // With no active game the screen opens on Easy.
  const auto session = SudokuApplication::ActiveGameSession();
  return session && !session->IsDailyChallenge() ? session->Difficulty() : GameDifficulty::Easy;
}

style::VantorToggle& Tab(Node& tabs, GameDifficulty difficulty) {
  const style::Tab tab =
      style::TabToggle(tabs, "tab/" + EnumName(difficulty), Localization::GetDifficultyText(difficulty));
  // Four tabs share the width of a phone.
  tab.label.SetFontSize(Dp(14));
  return tab.toggle;
}

Label& Row(Node& list, std::string name, std::string icon, const char* term) {
  return Named(style::ValueRow(list, "row", std::move(icon), Term(term)), std::move(name));
}

}  // namespace

void StatisticsScreen::Build(Node& root) {
  Node& page = style::Page(root, Term("Text/Stats_Title"), [this] { Close(); });
  BuildTabs(page);
  BuildSummary(page);

  Node& list = style::ListCard(page);
  bestTimeLabel_ = Row(list, "best time", "emoji_events", "Text/Stats_BestTime");
  averageTimeLabel_ = Row(list, "average time", "timer", "Text/Stats_AverageTime");
  currentWinStreakLabel_ = Row(list, "streak", "local_fire_department", "Text/Stats_CurrentStreak");
  longestWinStreakLabel_ = Row(list, "longest streak", "military_tech", "Text/Stats_LongestStreak");
  style::PillButton(
      page, "reset", Term("Text/Stats_Reset"), [this] { ClearStatsButtonClicked(); }, style::Emphasis::Secondary,
      "delete_outline");
}

void StatisticsScreen::BuildTabs(Node& parent) {
  Node& tabs = style::TabRow(parent);
  for (const GameDifficulty difficulty : kDifficulties) {
    auto& toggle = Tab(tabs, difficulty);
    // The callback has to be connected before OnScreenLoading turns a tab on, or the labels would
    // stay empty. A tab that turns off reports false and is ignored, so only the newly chosen one
    // fills the figures.
    toggle.ValueChanged.Connect(*this, [this, difficulty](bool on) {
      if (on) FillStats(difficulty);
    });
    toggles_[difficulty] = toggle;
  }
}

// Children are laid out in the order they are added: played on the left, the win rate in its ring,
// won on the right.
void StatisticsScreen::BuildSummary(Node& parent) {
  Node& row = style::EvenRow(style::Card(parent), style::kSmallGap);
  gamesPlayedLabel_ = Figure(row, "played", Term("Text/Stats_Played"));

  Node& ratio = style::Column(row, {.spacing = Dp(4)});
  Node& dial = Square(ratio.AddChild("dial"), Dp(84));
  ratioRing_ = ProgressRing(dial, Tone::Accent, Dp(8));
  gamesCompletioRatioLabel_ = Named(style::Text(dial, "", style::Type::Heading), "ratio");
  // The inset is wider than the ring's thickness of 8, so the text stays inside it: 84 less 14 on
  // either side leaves 56.
  gamesCompletioRatioLabel_->GetNode().Stretch(Insets::All(Dp(14)));
  style::Text(ratio, Term("Text/Stats_WinRate"), style::Type::Caption, Tone::SoftInk);

  gamesCompletedLabel_ = Figure(row, "won", Term("Text/Stats_Won"));
}

void StatisticsScreen::OnScreenLoading() {
  // Deliberately not silent, since the tab's callback is what fills the labels. at() throws if
  // BuildTabs has made no tab for the difficulty.
  toggles_.at(OpeningDifficulty())->SetOn(true);
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::StatisticsOpened);
}

void StatisticsScreen::FillStats(GameDifficulty difficulty) {
  const auto stats = SudokuApplication::GameStats().GetStatsForDifficulty(difficulty);
  gamesPlayedLabel_->SetText(std::to_string(stats.GamesPlayed));
  gamesCompletedLabel_->SetText(std::to_string(stats.GamesCompleted));
  currentWinStreakLabel_->SetText(std::to_string(stats.WinStreak));
  longestWinStreakLabel_->SetText(std::to_string(stats.LongestWinStreak));
  bestTimeLabel_->SetText(stats.GetBestTimeString());
  averageTimeLabel_->SetText(stats.GetAverageTimeString());

  // The maximum avoids a division by zero before the first game, which then shows 0%. The factor
  // 100.0 keeps the division from being done in integers: 3 wins in 8 games make 37.5.
  const double percent = stats.GamesCompleted * 100.0 / std::max(stats.GamesPlayed, 1);
  gamesCompletioRatioLabel_->SetText(FormatMask("{0:0}%", percent));
  // The ring takes a fraction, so 37.5 becomes 0.375.
  ratioRing_->SetProgress(static_cast<float>(percent / 100));
}

// Nothing is deleted here. The clearing is handed to the popup as its Yes action, so cancelling
// leaves the statistics as they were.
void StatisticsScreen::ClearStatsButtonClicked() {
  namespace Text = Localization::Text;
  const auto clear = Tied(*this, [this] {
    // The data must be cleared before the labels are filled, or they would show the old figures
    // again.
    SudokuApplication::GameStats().ClearData();
    // Every difficulty now has the same figures, so they are right whichever tab is chosen.
    FillStats(OpeningDifficulty());
  });
  Navigation->ShowPopup<SimpleChoicePopup>({.TitleKey = Text::WarningTitle.key,
                                            .MessageKey = Text::ResetStats.key,
                                            .YesButtonTextKey = Text::ResetButton.key,
                                            .NoButtonTextKey = Text::CancelButton.key,
                                            .YesButtonAction = clear});
}

}  // namespace zen::Sudoku
