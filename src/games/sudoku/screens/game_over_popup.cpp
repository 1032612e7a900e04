/*
 * Offers the ways on after a lost game: a second chance for a watched video, going home, or
 * playing again. ProcessGameOver records the loss on the ways that end the game, but not for a
 * second chance. GiveUp joins it with closing and the move to the lobby, and also serves an
 * unwatched video and an app sent to the background. The back button is off, so the player has to
 * pick one of the buttons.
 */
#include "games/sudoku/screens/game_over_popup.h"

#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/screens/parts/turning.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

using style::Emphasis;
using style::Term;

void GameOverPopup::Build(Node& root) {
  AndroidBackClosesScreen = false;
  Node& card = style::PopupFrame(root);
  HideInLandscape(root, style::Emblem(card, "sentiment_dissatisfied"));
  style::Text(card, Term(Localization::Text::GameOverTitle.key), style::Type::Heading);
  style::Paragraph(card, Term(Localization::Text::LostGameWithMistakes.key));
  style::Gap(card, 0);
  style::PillButton(
      card, "second chance", Term("Text/GameOver_SecondChance"), [this] { SecondChanceButtonClicked(); },
      Emphasis::Main, "ondemand_video");

  Node& ways = style::EvenRow(card);
  // The same test as in NewGameButtonClicked, which restarts a daily challenge but otherwise opens
  // the choice of a new game.
  const char* again =
      SudokuApplication::DailyChallengeActiveGameSession() ? "Text/GameOver_Retry" : "Text/Common_NewGame";
  style::PillButton(
      ways, "home", Term(Localization::Text::GoHomeButton.key), [this] { GoHomeButtonClicked(); }, Emphasis::Quiet);
  style::PillButton(ways, "new game", Term(again), [this] { NewGameButtonClicked(); }, Emphasis::Quiet);
}

void GameOverPopup::SecondChanceButtonClicked() {
  // Later taps do nothing. The flag also keeps OnAppPause from giving up when the video itself
  // pauses the app.
  if (std::exchange(adWatching_, true)) return;
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::AdCallExtraMistake);
  SudokuAnalytics::LogMistakeUse();
  SudokuAdManager::Instance()->ShowRewardedVideo(Tied(*this, [this](bool watched) { OnVideoEnded(watched); }));
}

void GameOverPopup::OnVideoEnded(bool videoCompleted) {
  if (!videoCompleted) return GiveUp();
  Close();
  SudokuController::Instance()->ApplySecondChance();
}

void GameOverPopup::GoHomeButtonClicked() {
  SudokuAdManager::Instance()->ShowInterstitial();
  GiveUp();
}

// The loss is recorded first, while the lost game is still the active one; a restart or a new game
// would replace it.
void GameOverPopup::NewGameButtonClicked() {
  Close();
  ProcessGameOver();
  if (SudokuApplication::DailyChallengeActiveGameSession()) return SudokuApplication::RestartActiveGame();
  Navigation->Push<NewGameScreen>({.HasWarning = false,
                                   .HasRestartOption = false,
                                   .HasCloseButton = false,
                                   .PlaceOpenedFrom = NewGameScreenIntent::OpenedFrom::GameOverScreen});
}

void GameOverPopup::OnAppPause(bool paused) {
  if (paused && !adWatching_) GiveUp();
}

// A popup that is fading out has had its answer, and by now the active game may be another.
void GameOverPopup::OnAppQuit() {
  if (!IsClosing()) ProcessGameOver();
}

void GameOverPopup::GiveUp() {
  // Keeps a popup that already has its answer from recording the loss twice, for instance when the
  // app pauses while it fades out.
  if (IsClosing()) return;
  Close();
  ProcessGameOver();
  SudokuApplication::GoToLobby();
}

void GameOverPopup::ProcessGameOver() {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::GameLost);
  if (const auto session = SudokuApplication::ActiveGameSession()) {
    SudokuAnalytics::LogGameEnded(*session, GameEndReason::Abandon, SudokuAnalytics::LoseScreen);
  }
  if (const auto daily = SudokuApplication::DailyChallengeActiveGameSession()) {
    SudokuApplication::MarkDailyChallengeAsLost(daily->DailyChallengeDay());
  }
}

}  // namespace zen::Sudoku
