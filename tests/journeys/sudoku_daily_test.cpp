/*
 * Plays the challenge of the day through wins, losses, replays and kills, and checks what survives
 * a restart. Steps go through the on-screen buttons, while results are read from the active
 * session and from the progress record. Those two are stored apart, so several tests damage one of
 * them on purpose and expect the day's status to be settled from the other.
 */
#include "shell/storage/zentile_simple_storage.h"
#include "support/app/sudoku_journey_test.h"

namespace zen::Sudoku {
namespace {

using Status = DailyChallengeDayStatus;
using testing::ElementsAre;

class SudokuDailyTest : public SudokuJourneyTest {
 protected:
  // Storage key of the session for 15 March 2026. It has to match the date Today() yields when a
  // test starts, or the deletions below would miss the saved game.
  static constexpr char kTodaysKey[] = "ActiveSessions/Daily2026-03-15";

  static Status Today() { return SudokuApplication::DailyChallengesProgress().GetDayStatus(DateTime::Today()); }

  void StartDaily() {
    OpenSudoku();
    Press("daily");
  }

  /// Ends in today's replay.
  void WinAndReplay() {
    FillBoard();
    AwaitEnd();
    PressBack();
    Press("daily");
  }

  /// Ends on the popup that offers a second chance.
  void Lose() {
    MakeThreeMistakes();
    AwaitEnd();
  }
};

TEST_F(SudokuDailyTest, AChallengeIsStartedLeftContinuedWonShownAndReplayed) {
  StartDaily();
  EXPECT_EQ(Session().Difficulty(), GameDifficulty::Medium);
  EXPECT_EQ(Session().LevelIndex(), 429);
  EnterRight(FirstEmptyCell());
  PressBack();
  // One digit in 51 open cells is 1.96%, shown as 2%.
  EXPECT_TRUE(ShowsText("2%"));
  Press("daily");
  EXPECT_THAT(TakeEvents("Game_"),
              ElementsAre("Game_Start new Title", "Game_End discontinue Main", "Game_Start continue Title"));

  Restart();
  StartDaily();
  // The given digits count as solved too: 30 givens plus the one entered before the restart.
  EXPECT_EQ(Session().BlocksSolved(), 31);
  FillBoard();
  AwaitEnd();
  EXPECT_EQ(TopScreen(), "WinScreenDailyChallenge");
  // A won challenge leaves the statistics of its difficulty untouched.
  EXPECT_EQ(SudokuApplication::GameStats().GetStatsForDifficulty(GameDifficulty::Medium).GamesPlayed, 0);

  Press("calendar");
  EXPECT_TRUE(ShowsText("1/31"));
  Play().TapText("Replay");
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  EXPECT_EQ(Session().LevelIndex(), 429);
  EXPECT_EQ(Session().GameProgress(), 0);
  EXPECT_EQ(Today(), Status::ReplayInProgress);
}

TEST_F(SudokuDailyTest, AChallengeThatIsRestartedAfterALossIsUnderWayAgain) {
  StartDaily();
  Lose();
  Press("new game");
  EXPECT_EQ(Today(), Status::InProgress);
  EnterRight(FirstEmptyCell());

  Restart();
  StartDaily();
  EXPECT_EQ(Session().BlocksSolved(), 31);
}

TEST_F(SudokuDailyTest, AChallengeThatWasLostJustBeforeAKillStartsAfresh) {
  StartDaily();
  MakeThreeMistakes();
  RestartAsIfKilled();
  StartDaily();
  EXPECT_FALSE(Session().IsGameEnded());
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 0/3");
  EXPECT_EQ(Today(), Status::InProgress);
}

TEST_F(SudokuDailyTest, AChallengeThatWasWonJustBeforeAKillCountsAsWon) {
  StartDaily();
  FillBoard();
  auto& progress = SudokuApplication::DailyChallengesProgress();
  // Puts the day back to in progress while the stored board is full, the state a kill before the
  // record of the win would leave.
  progress.RemoveDayFromProgress(DateTime::Today());
  progress.AddDayInProgress(DateTime::Today());
  SudokuApplication::StartDailyChallenge(DateTime::Today(), ShowAd::No, {});
  EXPECT_EQ(Today(), Status::ReplayInProgress);
  EXPECT_EQ(Session().GameProgress(), 0);
}

TEST_F(SudokuDailyTest, AWinOutlastsALostReplayAndAMissingOne) {
  StartDaily();
  WinAndReplay();
  Lose();
  Press("home");
  EXPECT_EQ(Today(), Status::Passed);

  Press("daily");
  PressBack();
  ZentileSimpleStorage::Instance().Delete(kTodaysKey);
  Restart();
  OpenSudoku();
  EXPECT_EQ(Today(), Status::Passed);
}

TEST_F(SudokuDailyTest, ADayWhoseGameIsGoneIsReadyToStartAgain) {
  StartDaily();
  PressBack();
  ZentileSimpleStorage::Instance().Delete(kTodaysKey);
  // A day later the entry belongs to a past day, and it must still be dropped because its session
  // is gone.
  Restart(24h);
  OpenSudoku();
  EXPECT_TRUE(SudokuApplication::DailyChallengesProgress().DaysWithProgress().empty());
}

}  // namespace
}  // namespace zen::Sudoku
