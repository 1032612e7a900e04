/*
 * Follows ordinary games from the first start to a win, a loss or an abandonment, with kills, long
 * absences and ads in between. Remote config, server and player options are set before Sudoku
 * opens, and the tests then act through buttons and touches. Outcomes are checked in three places
 * that must agree: the open screens, the session with its statistics, and the logged events, which
 * are used up once taken.
 */
#include "ads/manager/ad_manager.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "games/sudoku/model/levels.h"
#include "games/sudoku/themes/surface.h"
#include "games/sudoku/themes/theme_manager.h"
#include "games/sudoku/views/board_grid.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "support/app/sudoku_journey_test.h"
#include "support/platform/fake_game_server.h"

namespace zen::Sudoku {
namespace {

using enum GameDifficulty;
using SudokuGameTest = SudokuJourneyTest;
using testing::ElementsAre;
using testing::IsEmpty;

GameStatsForDifficulty StatsOf(GameDifficulty difficulty) {
  return SudokuApplication::GameStats().GetStatsForDifficulty(difficulty);
}

TEST_F(SudokuGameTest, AFirstStartLeadsThroughTheRulesToAWinThatTheStatisticsCount) {
  // Has to be set before OpenSudoku, which then lands on the rules instead of the lobby.
  returningPlayer_ = false;
  OpenSudoku();
  EXPECT_THAT(Screens(), ElementsAre("HowToPlayScreen"));
  Press("play");
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));

  const int cell = FirstEmptyCell();
  Play().Tap("notes");
  Enter(cell, 4);
  Play().Tap("erase");
  // hintNum counts from zero, so the note 4 sits at index 3.
  EXPECT_FALSE(Cell(cell).hintNum[3]);
  Play().Tap("undo");
  EXPECT_TRUE(Cell(cell).hintNum[3]);
  // Leaves note mode. The cell is still selected from the entry above, so the hint solves that
  // very cell.
  Play().Tap("notes");
  Play().Tap("hint");
  EXPECT_TRUE(Cell(cell).IsSolved());
  FillBoard();
  AwaitEnd();
  EXPECT_EQ(TopScreen(), "WinScreen");
  EXPECT_THAT(TakeEvents("Game_"), ElementsAre("Game_Start new HowToPlay", "Game_End win Main"));

  Press("statistics");
  EXPECT_TRUE(ShowsText("100%"));
  EXPECT_EQ(StatsOf(Easy).GamesCompleted, 1);
  EXPECT_EQ(StatsOf(Easy).BestTimeValue, Session().GameTime());
  PressBack();
  // The first back closes the statistics and the second the win screen. A won game is not offered
  // for continuing.
  PressBack();
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
  EXPECT_FALSE(Shows("continue"));
}

TEST_F(SudokuGameTest, AKilledGameContinuesWithItsBoardNotesTimeAndMistakes) {
  StartGame(Medium);
  EnterRight(FirstEmptyCell());
  EnterWrong(FirstEmptyCell());
  Play().Tap("notes");
  Enter(FirstEmptyCell(), 7);
  Play().Wait(5s);
  const DataGame board = Session().SavedGame();
  const float time = Session().GameTime();

  RestartAsIfKilled(2h);
  OpenSudoku();
  // Tap without settling, because the clock is compared exactly before it can run on.
  Play().Tap("continue");
  EXPECT_EQ(Session().SavedGame(), board);
  // The two hours away add nothing; the clock stands just one second past the reading taken before
  // the kill.
  EXPECT_EQ(Session().GameTime(), time + 1);
  Settle();
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 1/3");
  EXPECT_THAT(TakeEvents("ContinueGame"), ElementsAre("ContinueGame_All", "ContinueGame_Medium"));
}

TEST_F(SudokuGameTest, AGameThatWasKilledBetweenItsLastDigitAndItsEndIsWon) {
  StartGame(Easy);
  DataGame board = Session().SavedGame();
  // Gives each cell its solution digit and locks it. Fields not named here, such as notes, fall
  // back to their defaults. The board is written straight into the session, so no entered digit
  // sets off the win, and continuing the game has to notice that it is complete.
  for (DataBlock& block : board.blocks) block = {.num = block.andNum, .canEdit = false, .andNum = block.andNum};
  Session().SetSavedGame(board);

  RestartAsIfKilled();
  OpenSudoku();
  Press("continue");
  AwaitEnd();
  EXPECT_EQ(TopScreen(), "WinScreen");
  EXPECT_EQ(StatsOf(Easy).GamesCompleted, 1);
}

TEST_F(SudokuGameTest, AGameThatIsGivenUpOrRestartedCountsAsPlayed) {
  SetRemoteConfig(R"({"starting_hint_count": 4})");
  StartGame(Hard);
  Play().Tap("hint");
  Press("new game");
  Press("restart");
  EXPECT_EQ(Session().GameProgress(), 0);
  // One hint was spent before the restart, so 4 shows that restarting restores the configured
  // starting count.
  EXPECT_EQ(SudokuApplication::Hints(), 4);
  Press("new game");
  Press("difficulty/Expert");

  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  // The restarted game and the abandoned one count for Hard; the Expert game that replaces them
  // does not. The restart logs its own event rather than an end and a new start.
  EXPECT_EQ(StatsOf(Hard).GamesPlayed, 2);
  EXPECT_THAT(TakeEvents("Game_"),
              ElementsAre("Game_Start new Title", "Game_Restart", "Game_End abandon Main", "Game_Start new Main"));
}

TEST_F(SudokuGameTest, ThreeMistakesEndTheGameWhenThereIsNoVideoWhateverTheBackKeyDoes) {
  SetRemoteConfig(R"({"ads_max_android_rewarded_video_id": ""})");
  StartGame(Medium);
  MakeThreeMistakes();
  // Pressed while the end is still playing out, so it must not leave the board. The same key on
  // the popup, further down, does lead to the lobby.
  PressBack();
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  AwaitEnd();
  EXPECT_EQ(TopScreen(), "SimplePopup");
  PressBack();

  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
  EXPECT_THAT(TakeEvents("Game_"), ElementsAre("Game_Start new Title", "Game_Lost", "Game_End abandon Main"));
  EXPECT_FALSE(Shows("continue"));
  // The loss and the later abandonment log separate events but count as one game.
  EXPECT_EQ(StatsOf(Medium).GamesPlayed, 1);
}

// The end of a game tells at a glance how it went, whatever colours the sweep over the board takes from the theme.
TEST_F(SudokuGameTest, ALostBoardGlowsInTheWarningColourAndShakesWhereASolvedOneDoesNeither) {
  // Both outcomes run through the same checks: each comparison must come out equal to lost, so the
  // solved board proves that neither effect appears there.
  for (const bool lost : {false, true}) {
    StartGame(Medium);
    Node& board = Slot<Stage>().Find<BoardGrid>()->GetNode();
    // Taken before the game ends, as the resting position from which a shake moves the board.
    const Vec2 place = board.WorldRect().Center();
    lost ? MakeThreeMistakes() : FillBoard();
    // Looks early, while the end effects are still running; after AwaitEnd the shake could be
    // over.
    Play().Wait(0.1s);
    const Color glow = board.Require<Surface>().Style().shadow.color;
    // Both alphas are set to 1 so that the strength of the glow does not matter, just its colour.
    EXPECT_EQ(glow.WithAlpha(1) == CurrentTheme().warningColor.WithAlpha(1), lost) << "lost: " << lost;
    EXPECT_EQ(board.WorldRect().Center() != place, lost) << "lost: " << lost;
    AwaitEnd();
    Restart();
  }
}

TEST_F(SudokuGameTest, AWatchedVideoGivesASecondChanceHoweverLongThePlayerWasAway) {
  StartGame(Medium);
  MakeThreeMistakes();
  AwaitEnd();
  Press("second chance");
  // Two hours would normally send the player home, but not while the video is open.
  Play().Pause(2h);
  Play().Wait(3s);
  Press("close");
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  // The reward takes back one mistake, 3 to 2, so the next wrong digit ends the game again.
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 2/3");

  EnterWrong(FirstEmptyCell());
  AwaitEnd();
  Press("second chance");
  // Closed at once, without the three seconds waited the first time, so no chance is given and the
  // lost game is over.
  Press("close");
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
  EXPECT_FALSE(Shows("continue"));
}

TEST_F(SudokuGameTest, OnlyAStayOfOverAnHourInTheBackgroundLeadsHome) {
  StartGame(Easy);
  // Exactly an hour is still allowed; one second more leads home, even with the menu open on top
  // of the board. The single Game_End below shows that the first pause ended nothing.
  Play().Pause(3600s);
  EXPECT_EQ(TopScreen(), "SudokuMainScreen");
  Press("menu");
  Play().Pause(3601s);
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
  EXPECT_EQ(TakeEvents("Game_End"), Names{"Game_End discontinue Main"});
}

class SudokuInterstitialTest : public SudokuJourneyTest, public testing::WithParamInterface<bool> {};

TEST_P(SudokuInterstitialTest, AStartShowsOneAndTheClockWaitsForItEvenThroughTheBackground) {
  const bool beforeAnimation = GetParam();
  // Doubled braces are literal ones for fmt. The single pair takes the bool, which prints as true
  // or false and so is valid JSON.
  SetRemoteConfig(fmt::format(R"({{"show_interstitial_before_new_game_animation": {}, "ads_interstitial_enabled": true,
      "ad_remote_config": {{"max_interstitials": [{{"android_adunit_id": "unit", "cpm_floor": -1}}]}}}})",
                              beforeAnimation));
  StartGame(Easy);
  // Ten minutes stay below the hour that would end the game.
  Play().Pause(600s);
  Press("new game");
  // Tap instead of Press, to catch the moment 0.7 seconds later: the ad is already up when it
  // comes before the animation, and still to come when it follows it.
  Play().Tap("difficulty/Easy");
  Play().Wait(0.7s);
  EXPECT_EQ(SDK::Ads().InterstitialShowSuccessCount, beforeAnimation ? 1 : 0);
  Settle();
  Play().Pause(2h);
  Play().Wait(4s);
  // Two hours in the background and four seconds in front have passed under the ad, yet the clock
  // has not gone beyond its first second.
  EXPECT_EQ(Session().GameTime(), 1);

  Press("close");
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  EXPECT_GT(Session().GameTime(), 1);
  EXPECT_EQ(SDK::Ads().InterstitialShowSuccessCount, 1);
}

INSTANTIATE_TEST_SUITE_P(BeforeOrAfterTheAnimation, SudokuInterstitialTest, testing::Bool());

TEST_F(SudokuGameTest, ALateInterstitialLeavesAScreensPauseAlone) {
  SetRemoteConfig(R"({"show_interstitial_before_new_game_animation": false})");
  StartGame(Easy);
  for (const char* button : {"pause", "menu", "new game"}) {
    SudokuApplication::RestartActiveGame();
    // Two frames are too few for the ad, so the button's screen opens first and the ad arrives
    // during the wait. Its closing or failing must not resume a game that the screen has paused.
    Play().RunFrames(2);
    Play().Tap(button);
    Play().Wait(3s);
    EXPECT_TRUE(Session().IsGamePaused()) << button;
    PressBack();
    EXPECT_FALSE(Session().IsGamePaused()) << button;
  }
}

TEST_F(SudokuGameTest, TheGameSelectorLeadsStraightToTheChoiceOfDifficulty) {
  SetRemoteConfig(R"({"ads_max_android_banner_id": "banner"})");
  Play().Wait(3s);
  Shell::Instance()->OpenSubGame("sudoku", SubgameTrigger::kGameSelectPopup);
  Settle();
  // There is no lobby below the choice of difficulty here, and back leaves it standing.
  PressBack();
  EXPECT_THAT(Screens(), ElementsAre("NewGameScreen"));
  Press("difficulty/Easy");
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  EXPECT_EQ(TakeEvents("Game_"), Names{"Game_Start new GameSelectPopup"});
  Play().Wait(25s);
  EXPECT_GT(Slot<Device>().display.banner.top, 0);
}

TEST_F(SudokuGameTest, ASecondFingerDoesNothing) {
  StartGame(Easy);
  const int cell = FirstEmptyCell();
  // Kept in a variable because Named returns pointers into it.
  const ScreenView view = Play().Look();
  Play().Down(view.Named(fmt::format("cell/{}", cell))->Center(), 1);
  Play().Down(view.Named("hint")->Center(), 2);
  Play().Up(2);
  Play().Up(1);
  EXPECT_EQ(Session().HintsUsed(), 0);
  Play().Tap("hint");
  // The first finger's touch did select the cell, so a plain tap on the hint now solves it.
  EXPECT_TRUE(Cell(cell).IsSolved());
}

TEST_F(SudokuGameTest, TheOlderStorageLayoutIsTakenOver) {
  // Called for its effect: the app has to be running before its preferences can be filled, while
  // Sudoku must not have read them yet.
  Play();
  ProvideLevelResources();
  const DataGame level = ReadLevel({Hard, 12}).value();
  Json blocks = Json::array();
  for (const DataBlock& block : level.blocks) {
    // The current digit is left out, yet the loaded board must equal the untouched level.
    blocks.push_back({{"canEdit", block.canEdit}, {"generated", block.generated}, {"andNum", block.andNum}});
  }
  auto& preferences = Slot<Preferences>();
  preferences.SetString("savedGame", PrintJson({{"blocks", blocks}}));
  // Names no games played. The six completed ones must count as played, so the win at the end
  // makes 7.
  preferences.SetString("GameStats", R"({"difficulties": [{"Difficulty": 2, "GamesCompleted": 6}]})");
  preferences.SetFloat("GameTime", 720);
  // The first entry fixes the type of the list, which lets the others be plain braces. The
  // expectations below show the meaning of the numbers: difficulty 2 is Hard, theme 2 is Dark, and
  // autoLock 1 keeps the device awake.
  for (const auto [key, value] : {std::pair{"Difficulty", 2},
                                  {"LastLoaded_Hard", 12},
                                  {"IsGameEnded", 0},
                                  {"Mistakes", 2},
                                  {"IgnoreMistakeLimitModeOnThisGame", 0},
                                  {"autoLock", 1},
                                  {"ThemeManager_CurrentTheme", 2}}) {
    preferences.SetInt(key, value);
  }

  OpenSudoku();
  // The stored 720 seconds are 12 minutes.
  EXPECT_TRUE(ShowsText("Hard · 12:00"));
  Press("continue");
  EXPECT_EQ(Session().SavedGame(), level);
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 2/3");
  EXPECT_EQ(CurrentTheme().themeName, "Dark");
  EXPECT_EQ(Slot<Device>().sleepTimeout, SleepTimeout::Never);
  FillBoard();
  AwaitEnd();
  EXPECT_EQ(StatsOf(Hard).GamesPlayed, 7);
  EXPECT_EQ(Session().GameProgress(), 1);
}

TEST_F(SudokuGameTest, TheConsentNoticeHoldsTheBackKeyUntilItIsAccepted) {
  FakeGameServer server;
  server.AnswerInitWith(R"({"data_regulations": {"gdpr": true}})");
  // The app takes its server from the options, so the answer and the address are in place before
  // it opens.
  options_.server = server.Address();
  OpenSudoku();
  PressBack();
  EXPECT_EQ(TopScreen(), "SudokuLobbyScreen");
  Press("accept");
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_THAT(TakeEvents("GDPR_"), ElementsAre("GDPR_View", "GDPR_Consent"));

  PressBack();
  OpenSudoku();
  // The events were taken above, so an empty list means that the notice did not come back after
  // Sudoku was left and reopened.
  EXPECT_THAT(TakeEvents("GDPR_"), IsEmpty());
  // The server is local to this test, so the app is stopped while it still exists.
  Quit();
}

}  // namespace
}  // namespace zen::Sudoku
