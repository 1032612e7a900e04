/*
 * Carries a finished game from its result to whatever the player sees next. RecordGameEnd closes
 * the session and enters the result, ReportWin logs it and may make the caller wait for an ad, and
 * the two show functions choose a screen. ShowWin reads the best time and the month's count from
 * the same stores that RecordGameEnd writes, so a game has to be recorded first to be included.
 */
#include "games/sudoku/game_end.h"

#include "games/sudoku/screens/game_over_popup.h"
#include "games/sudoku/screens/sudoku_lobby_screen.h"
#include "games/sudoku/screens/win_screen.h"
#include "games/sudoku/screens/win_screen_daily_challenge.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_sounds.h"
#include "ui/navigation/simple_popup.h"

namespace zen::Sudoku {
namespace {

// Runs when the player leaves through the popup, so the loss is logged here and not when the popup
// opens.
void LeaveLostGame(const GameSession& session) {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::GameLost);
  SudokuAnalytics::LogGameEnded(session, GameEndReason::Abandon, SudokuAnalytics::MainScreen);
  SudokuAdManager::Instance()->ShowInterstitial();
  SudokuApplication::Navigation()->PopEverything();
  SudokuApplication::Navigation()->NavigateTo<SudokuLobbyScreen>();
}

}  // namespace

void RecordGameEnd(GameSession& session, bool won) {
  // The pause outlasts the game: GamePause::End leaves a session alone once it has ended.
  session.SetIsGamePaused(true);
  session.SetIsGameEnded(true);
  if (const auto* daily = session.AsDaily()) {
    // A lost day writes nothing here, as ShowLoss or a later step decides what becomes of it.
    // Daily games never reach the difficulty statistics below.
    if (won) SudokuApplication::DailyChallengesProgress().AddCompletedDay(daily->DailyChallengeDay());
    return;
  }
  SudokuApplication::GameStats().IncrementGamesPlayedCounter(session.Difficulty());
  SudokuApplication::GameStats().SaveStatsForGame(session.Difficulty(), session.GameTime(), won);
}

Task<> ReportWin(const GameSession& session) {
  SudokuAnalytics::LogGameWon(session);
  SudokuAnalytics::LogGameEnded(session, GameEndReason::Win, SudokuAnalytics::MainScreen);
  if (!SudokuRemoteConfig::ShowInterstitialBeforeWinScreen()) return {};
  const CompletionSource<> shown;
  // The source is captured by copy because this function returns before the ad is over.
  SudokuAdManager::Instance()->ShowInterstitial([shown] { shown.Complete(); });
  return shown.GetTask();
}

void ShowWin(const GameSession& session) {
  auto& navigation = *SudokuApplication::Navigation();
  if (const auto* daily = session.AsDaily()) {
    const auto day = daily->DailyChallengeDay();
    navigation.Push<WinScreenDailyChallenge>(
        {.GameTime = session.GameTime(),
         .CompletedDay = day,
         .ComletedDaysInPlayedMonth =
             SudokuApplication::DailyChallengesProgress().GetCompletedDays(day.Year(), day.Month()),
         .TotalDaysInPlayedMonth = DateTime::DaysInMonth(day.Year(), day.Month())});
  } else {
    navigation.Push<WinScreen>(
        {.GameTime = session.GameTime(),
         .BestTime = SudokuApplication::GameStats().GetStatsForDifficulty(session.Difficulty()).BestTimeValue,
         .Difficulty = session.Difficulty()});
  }
  PlaySound(Clips::gameWinBigClip);
}

void ShowLoss(std::shared_ptr<GameSession> session) {
  PlaySound(Clips::gameLostClip);
  auto& navigation = *SudokuApplication::Navigation();
  if (SudokuAdManager::Instance()->HasCachedRewardedVideo()) {
    // The day is not marked as lost on this path, since the player may still play on.
    navigation.Push<GameOverPopup>();
    return;
  }
  if (const auto* daily = session->AsDaily()) SudokuApplication::MarkDailyChallengeAsLost(daily->DailyChallengeDay());
  navigation.ShowPopup<SimplePopup>({.HasNoButton = false,
                                     .Title = Localization::Text::GameOverTitle(),
                                     .Message = Localization::Text::LostGameWithMistakes(),
                                     .YesButtonText = Localization::Text::GoHomeButton(),
                                     .YesButtonAction = [session] { LeaveLostGame(*session); }});
}

}  // namespace zen::Sudoku
