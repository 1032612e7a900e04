// The application's ways into a game: what each does to the sessions, the records and the analytics.

#include "engine/core/format.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/core/logs.h"

namespace zen::Sudoku {
namespace {

// Accepts a null session as "no", so callers can pass the active session without checking it
// first.
bool IsPlainGameInPlay(const GameSession* session) {
  return session && !session->IsDailyChallenge() && !session->IsGameEnded();
}

}  // namespace

void SudokuApplication::StartNewSimpleGame(GameDifficulty difficulty, ShowAd showAd, ScreenName screenName) {
  // An untouched game is left without an event. This has to run before the new session is created,
  // while the active session is still the one being left.
  if (const auto left = ActiveGameSession(); IsPlainGameInPlay(left.get()) && left->IsGameStarted()) {
    SudokuAnalytics::LogGameEnded(*left, GameEndReason::Abandon, screenName);
  }
  // Taken before the creation below, so that it is the old game and not the new one.
  const auto unfinished = GameSessionManager().GetLastSimpleSession();
  const auto session = GameSessionManager().CreateSimpleGameSession(difficulty);
  if (!session) return;

  // A game left unfinished is counted as played under its own difficulty: giving up an easy game
  // for a hard one adds one to the easy count.
  if (unfinished) GameStats().IncrementGamesPlayedCounter(unfinished->Difficulty());
  AddNewGameHints();
  SudokuAnalytics::LogNewGame(*session, GameSettings(), GameStartType::New, std::nullopt, screenName);
  Instance()->StartTheGame(showAd);
}

void SudokuApplication::ContinueSimpleGame() {
  // The stored game is loaded only if no plain game is in play. Either way there is an active
  // session afterwards, which the code below relies on when it dereferences it.
  if (!IsPlainGameInPlay(ActiveGameSession().get()) && !GameSessionManager().LoadLastSimpleGameSession()) {
    Logs::Error("There is no game to continue.");
    return;
  }
  SudokuAnalytics::LogGameContinued(*ActiveGameSession());
  Instance()->StartTheGame(ShowAd::Yes);
}

void SudokuApplication::RestartActiveGame() {
  const auto session = GameSessionManager().RestartActiveSession();
  // Without a restarted session no record, hint count or event changes.
  if (!session) return;

  // A daily game's restart is recorded with its day, a plain one in the statistics of its
  // difficulty.
  if (const auto daily = DailyChallengeActiveGameSession()) {
    DailyChallengesProgress().RecordStart(daily->DailyChallengeDay());
  } else {
    GameStats().IncrementGamesPlayedCounter(session->Difficulty());
  }
  SudokuAnalytics::LogGameRestart(*session, GameSettings());
  AddNewGameHints();
  Instance()->StartTheGame(ShowAd::Yes);
}

void SudokuApplication::StartDailyChallenge(DateTime date, ShowAd showAd, ScreenName screenName) {
  using SudokuAnalytics::GameTypeDailyChallenge;

  const auto active = DailyChallengeActiveGameSession();
  // The time of day is dropped from the argument, so 14:30 on the challenge's day still matches.
  // This path keeps the board and the hints and records no new start.
  if (active && active->DailyChallengeDay() == date.Date() && !active->IsGameEnded()) {
    SudokuAnalytics::LogGameContinued(*active);
    SudokuAnalytics::LogNewGame(*active, GameSettings(), GameStartType::Continue, GameTypeDailyChallenge, screenName);
    return Instance()->StartTheGame(showAd, StartSound::Silent);
  }

  // The status is read only after settling, so it includes what settling recorded. A day that is
  // then no longer under way gets a fresh game below instead of its ended one.
  SettleEndedDailyChallenge(date);
  if (IsUnderWay(DailyChallengesProgress().GetDayStatus(date))) return ContinueStoredDailyChallenge(date, showAd);

  const auto session = GameSessionManager().CreateDailyChallengeGameSession(date);
  if (!session) return;
  // Recorded only once the session exists, so a failed creation leaves the day as it was.
  DailyChallengesProgress().RecordStart(date);
  AddNewGameHints();
  SudokuAnalytics::LogNewGame(*session, GameSettings(), GameStartType::New, GameTypeDailyChallenge, screenName);
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::NewGameStartDailyChallenge);
  Instance()->StartTheGame(showAd);
}

// The app may have died between the end of a game and the recording of its result.
void SudokuApplication::SettleEndedDailyChallenge(DateTime date) {
  if (!IsUnderWay(DailyChallengesProgress().GetDayStatus(date))) return;
  const auto stored = GameSessionManager().GetDailyChallengeSession(date);
  // A stored game that has not ended is left for continuing.
  if (!stored || !stored->IsGameEnded()) return;
  if (stored->IsSolved()) {
    DailyChallengesProgress().AddCompletedDay(date);
  } else {
    MarkDailyChallengeAsLost(date);
  }
}

void SudokuApplication::ContinueStoredDailyChallenge(DateTime date, ShowAd showAd) {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::ContinueGameAll);
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::ContinueGameDailyChallenge);
  // On success the hints stay as they are, since this is not a new game.
  if (GameSessionManager().LoadDailyChallengeGameSession(date)) return Instance()->StartTheGame(showAd);

  // Read before the validation, which records a loss for this day and would change the status that
  // the log reports.
  const auto status = DailyChallengesProgress().GetDayStatus(date);
  ValidateDailyChallengesFiles();
  Logs::Error(
      "For some reason there is no started session on disk. Date: {} ExpectedState: {}. Deleting the progress for "
      "this day.",
      ToText(date), ToText(status));
}

void SudokuApplication::MarkDailyChallengeAsLost(DateTime date) {
  DailyChallengesProgress().RecordLoss(date);
  GameSessionManager().DeleteDailyChallengeGameSession(date);
}

void SudokuApplication::ValidateDailyChallengesFiles() {
  auto& progress = DailyChallengesProgress();
  for (const auto& day : progress.DaysWithProgress()) {
    // There is no stored game to delete in this case, so recording the loss is enough.
    if (IsUnderWay(progress.GetDayStatus(day.Date)) && !GameSessionManager().GetDailyChallengeSession(day.Date)) {
      progress.RecordLoss(day.Date);
    }
  }
}

}  // namespace zen::Sudoku
