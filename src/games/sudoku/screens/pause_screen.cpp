/*
 * Shows the pause popup with the time played so far and a single button to resume. Resuming logs
 * an event and closes the screen, and closing it is what ends the pause.
 */
#include "games/sudoku/screens/pause_screen.h"

#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

void PauseScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  style::Emblem(card, "pause");
  style::Text(card, style::Term("Text/Pause_Title"), style::Type::Heading);
  // The time is left out when there is no active game or the player has turned the timer off.
  if (const auto session = SudokuApplication::ActiveGameSession();
      session && SudokuApplication::GameSettings().TimerEnabled()) {
    style::Text(card, Localization::GetTimeText(session->GameTime()), style::Type::Counter, style::Tone::SoftInk);
  }
  style::Gap(card, 0);
  style::PillButton(
      card, "resume", style::Term("Text/Pause_Resume"), [this] { ResumeGame(); }, style::Emphasis::Main, "play_arrow");
}

void PauseScreen::OnScreenLoaded() { SudokuAnalytics::LogEvent(SudokuAnalyticEvents::GamePause); }

void PauseScreen::ResumeGame() {
  // A second press while the popup is closing would otherwise log the resume again.
  if (IsClosing()) return;
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::GameResume);
  Close();
}

}  // namespace zen::Sudoku
