/*
 * Checks how screens hand over to one another: what a new game reports from each starting point,
 * how a loss is recorded when the app goes away, and how the home screen and the calendar repair
 * daily progress. Broken states are built by writing sessions and progress entries separately,
 * without playing. Opening a screen must then bring the two into line before it offers a day.
 */
#include "games/sudoku/screens/title_screen.h"
#include "games/sudoku/sudoku_controller.h"
#include "support/app/sudoku_journey_test.h"

namespace zen::Sudoku {
namespace {

using Status = DailyChallengeDayStatus;
using testing::ElementsAre;

class SudokuScreensTest : public SudokuJourneyTest {
 protected:
  static DailyChallengesProgress& Progress() { return SudokuApplication::DailyChallengesProgress(); }

  /// As if the app had ended between the last digit and the record of the win.
  static void LeaveSolvedButInProgress(DateTime day) {
    // Fills in the solution without entering digits, so the win is never noticed and the day stays
    // in progress over a complete board.
    const auto session = SudokuApplication::GameSessionManager().CreateDailyChallengeGameSession(day);
    DataGame board = session->SavedGame();
    for (DataBlock& block : board.blocks) block.num = block.andNum;
    session->SetSavedGame(board);
    Progress().AddDayInProgress(day);
  }

  NodeView View(std::string_view name) {
    const ScreenView view = Play().Look();
    const NodeView* node = view.Named(name);
    // Returned as a copy, because the pointer refers to the local snapshot. An unknown name gives
    // a default view.
    return node ? *node : NodeView{};
  }

  void Win() {
    SudokuController::Instance()->DebugPreSolvePuzzle();
    FillBoard();
    AwaitEnd();
  }
};

TEST_F(SudokuScreensTest, TheTitleScreenGivesWayToHome) {
  OpenSudoku();
  SudokuApplication::Navigation()->Replace<TitleScreen>();
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
}

TEST_F(SudokuScreensTest, EveryWayToANewGameReportsItsDifficultyAndItsOrigin) {
  StartGame(GameDifficulty::Expert);
  EXPECT_THAT(TakeEvents("NewGameStart_"),
              ElementsAre("NewGameStart_Expert", "NewGameStart_FromLobby", "NewGameStart_All"));

  Press("new game");
  // A running game would be lost, so there is a warning and the offer to restart it. After a loss,
  // further down, neither appears and the choice cannot be closed.
  EXPECT_TRUE(Shows("warning") && Shows("restart"));
  Press("difficulty/Hard");
  EXPECT_THAT(TakeEvents("NewGameStart_"),
              ElementsAre("NewGameStart_Hard", "NewGameStart_FromTable", "NewGameStart_All"));

  Win();
  EXPECT_EQ(TextOf("mode"), "Hard");
  // From the win screen this starts another Hard game directly, without the choice of difficulty.
  Press("new game");
  EXPECT_THAT(TakeEvents("NewGameStart_"),
              ElementsAre("NewGameStart_FromWinning", "NewGameStart_Hard", "NewGameStart_All"));

  MakeThreeMistakes();
  AwaitEnd();
  Press("new game");
  EXPECT_FALSE(Shows("warning") || Shows("restart") || Shows("close"));
  PressBack();
  Press("difficulty/Easy");
  EXPECT_THAT(TakeEvents("NewGameStart_"),
              ElementsAre("NewGameStart_Easy", "NewGameStart_FromLosing", "NewGameStart_All"));
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
}

TEST_F(SudokuScreensTest, QuittingOnTheGameOverPopupIsOneLoss) {
  StartGame(GameDifficulty::Medium);
  MakeThreeMistakes();
  AwaitEnd();
  Driver& driver = Play();
  driver.Quit();
  // Read from the same driver after its Quit, so a second loss logged during shutdown would be
  // counted.
  EXPECT_EQ(std::ranges::count(driver.TakeEvents(), "Game_Lost", &LoggedEvent::name), 1);
}

TEST_F(SudokuScreensTest, LeavingTheAppWhileTheGameOverPopupFadesSparesTheRestartedChallenge) {
  OpenSudoku();
  Press("daily");
  MakeThreeMistakes();
  AwaitEnd();
  // Tap does not wait for the popup to fade, so the pause falls into the fading. It must not
  // record the old loss over the restarted day.
  Play().Tap("new game");
  Play().Pause(5s);
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  EXPECT_EQ(Progress().GetDayStatus(DateTime::Today()), Status::InProgress);
}

TEST_F(SudokuScreensTest, HomeMendsTodaysProgress) {
  const DateTime today(2026, 3, 15);
  OpenSudoku();
  // Marks the day without storing a session, so there is nothing to continue and the day must
  // become ready to start.
  Progress().AddDayInProgress(today);
  SudokuApplication::GoToLobby();
  Settle();
  EXPECT_TRUE(ShowsText("Play March 15"));
  EXPECT_EQ(Progress().GetDayStatus(today), Status::ReadyToStart);

  LeaveSolvedButInProgress(today);
  SudokuApplication::GoToLobby();
  Settle();
  EXPECT_TRUE(ShowsText("Replay March 15"));
  EXPECT_EQ(Progress().GetDayStatus(today), Status::Passed);
}

TEST_F(SudokuScreensTest, TheCalendarMendsItsDaysAndOffersWhatEachAllows) {
  OpenSudoku();
  // Day 2 is solved but unrecorded, day 3 has an entry without a game, and day 4 has both. They
  // come out as Replay, Play and Continue, and day 2 alone counts as completed.
  LeaveSolvedButInProgress({2026, 3, 2});
  Progress().AddDayInProgress({2026, 3, 3});
  SudokuApplication::GameSessionManager().CreateDailyChallengeGameSession({2026, 3, 4});
  Progress().AddDayInProgress({2026, 3, 4});
  Press("calendar");
  EXPECT_EQ(TextOf("completed"), "1/31");

  const auto offer = [this](int day) {
    Play().Tap(fmt::format("day/{}", day));
    return TextOf("play/label") + " " + TextOf("play/detail");
  };
  EXPECT_EQ(offer(2), "Replay March 2");
  EXPECT_EQ(offer(3), "Play March 3");
  EXPECT_EQ(offer(4), "Continue March 4");
  // Day 16 lies in the future; the tap is ignored and day 4 stays chosen.
  EXPECT_EQ(offer(16), "Continue March 4");

  Press("play");
  EXPECT_EQ(SudokuApplication::DailyChallengeActiveGameSession()->DailyChallengeDay(), DateTime(2026, 3, 4));
}

TEST_F(SudokuScreensTest, TheCalendarReachesTwoMonthsBackAndLaysWeeksOutFromSunday) {
  Play();
  // 200 days after 15 March 2026 is 1 October 2026.
  Restart(std::chrono::days{200});
  OpenSudoku();
  Press("calendar");
  EXPECT_EQ(TextOf("month title"), "October 2026");
  EXPECT_FALSE(View("next").tappable);
  // 4 October 2026 is a Sunday and 3 October a Saturday, so their left edges mark the first and
  // last columns.
  const float sunday = View("day/4").rect[0], saturday = View("day/3").rect[0];
  EXPECT_LT(sunday, saturday);

  Press("previous");
  // September has 30 days.
  EXPECT_FALSE(Shows("day/31"));
  Press("previous");
  EXPECT_EQ(TextOf("month title"), "August 2026");
  EXPECT_FALSE(View("previous").tappable);
  // 1 August 2026 is a Saturday and 30 August a Sunday, so they must fall into the columns
  // measured in October.
  EXPECT_EQ(View("day/1").rect[0], saturday);
  EXPECT_EQ(View("day/30").rect[0], sunday);

  Press("day/31");
  Press("play");
  Win();
  EXPECT_THAT((Names{TextOf("day"), TextOf("completed")}), ElementsAre("August 31", "1/31"));
  Press("calendar");
  // The calendar returns to the month and day just played, not to the current month.
  EXPECT_THAT((Names{TextOf("month title"), TextOf("play/label")}), ElementsAre("August 2026", "Replay"));
}

}  // namespace
}  // namespace zen::Sudoku
