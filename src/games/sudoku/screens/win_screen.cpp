/*
 * Shows the result of a won game and the ways on from it: home, statistics or a new game. Build
 * lays out the page and keeps Refs to the widgets whose content depends on the game;
 * OnScreenLoading then fills them from the intent and starts the celebration.
 */
#include "games/sudoku/screens/win_screen.h"

#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/screens/parts/win_page.h"
#include "games/sudoku/screens/statistics_screen.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

using style::Term;

void WinScreen::Build(Node& root) {
  // The page is a local that hands out the nodes it made; whatever is needed after Build has to be
  // stored in a member.
  const WinPage page(root, Term("Text/Win_Title"), [this] { GoHomeButtonClicked(); });
  style::IconButton(page.bar.trailing, "statistics", "leaderboard", [this] { StatsButtonClicked(); });
  difficultyIcon_ = page.prize;
  page.subtitle->SetText(Localization::Translate("Text/Win_Subtitle"));

  Node& list = style::ListCard(page.foot);
  // The row gets its icon and title here, and its value only in OnScreenLoading.
  modeValueLabel_ = Named(style::ValueRow(list, "row", "signal_cellular_alt", Term("Text/Win_Difficulty")), "mode");
  timeLabel_ = Named(style::ValueRow(list, "row", "timer", Term("Text/Win_Time")), "time");
  bestTimeLabel_ = Named(style::ValueRow(list, "row", "emoji_events", Term("Text/Stats_BestTime")), "best time");
  style::PillButton(page.foot, "new game", Term("Text/Common_NewGame"), [this] { NewGameClick(); });
}

void WinScreen::OnScreenLoading() {
  timeLabel_->SetText(Localization::GetTimeText(Intent().GameTime));
  bestTimeLabel_->SetText(Localization::GetTimeText(Intent().BestTime));
  modeValueLabel_->SetText(Localization::GetDifficultyText(Intent().Difficulty));
  difficultyIcon_->SetPicture(DifficultySprite(Intent().Difficulty));
  // Plays on the screen's own node, as nothing here clears or repeats it, unlike on the daily
  // challenge's win screen.
  style::Celebrate(GetNode());
}

void WinScreen::GoHomeButtonClicked() { WinPage::GoHome(); }

void WinScreen::NewGameClick() {
  // Logged first, so the event goes out whatever the start then does.
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::NewGameStartFromWinning);
  NewGameScreen::StartGameWithSameDifficulty(SudokuAnalytics::WinScreen);
}

void WinScreen::StatsButtonClicked() { Navigation->Push<StatisticsScreen>(); }

}  // namespace zen::Sudoku
