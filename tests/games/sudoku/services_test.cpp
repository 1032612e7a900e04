/*
 * Checks the texts made from times, shares and dates, and the analytics events sent for starts,
 * wins and hints. Event names are compared in order and in full, so an extra or misplaced event
 * fails a test. Milestones depend on lifetime counters in the preferences, which a test can set
 * just below the mark.
 */
#include <cmath>

#include "games/sudoku/model_fixture.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytics.h"

namespace zen::Sudoku {
namespace {

using namespace Localization;
using SudokuServicesTest = ModelTest;
using testing::ElementsAre;

TEST_F(SudokuServicesTest, TimesPercentagesAndDatesAreWrittenOut) {
  LoadTable();
  // Seconds are cut, not rounded, while percentages are rounded. Hours appear once there are any:
  // 3725 = 3600 + 2 * 60 + 5.
  EXPECT_EQ(GetTimeText(59.9f), "00 : 59");
  EXPECT_EQ(GetTimeText(3725), "01 : 02 : 05");
  EXPECT_EQ(GetTimeText(NAN), "00 : 00");
  EXPECT_EQ(GetPercentText(0.999f), "100%");
  EXPECT_EQ(Text::GetCalendarMonthText({2026, 3, 1}), "March 2026");
  EXPECT_EQ(Text::DailyChallengeButtonInLobbyText(DailyChallengeDayStatus::Locked, {2026, 3, 7}), "Play March 7");
}

TEST_F(SudokuServicesTest, AStartCarriesTheSessionAndTheSettings) {
  const DailyChallengeGameSession daily(GameDifficulty::Hard, 128, {2026, 3, 6});
  // The start type is Continue, and such starts still raise the count of games.
  const auto start = [&] {
    SudokuAnalytics::LogNewGame(daily, Settings(), GameStartType::Continue, "DailyChallenge", "Calendar");
  };
  start();
  EXPECT_EQ(events_.Last("NewGameStart_All").Payload.ToJsonText(),
            R"({"GUID":")" + daily.GUID() +
                R"(","Seed":"128","Difficulty":"Hard","MistakeLimit":"True","AutoCheckMistakes":"True",)"
                R"("DailyChallenge":"True","DailyChallengeDay":"06-Mar-2026","HighlightDuplicates":"True",)"
                R"("HighlightIdentical":"True","AutoRemoveNotes":"True","TimerEnabled":"True","Theme":"Wood"})");
  EXPECT_THAT(events_.TakeNames(), ElementsAre("Ad_Call_NewGame", "NewGameStart_All", "Game_Start", "GameCount_Over1"));

  // Together with the first start this makes five; the fourth is no milestone, the fifth is.
  for (int game = 2; game <= 5; ++game) start();
  EXPECT_EQ(events_.Count("GameCount_Over4"), 0);
  EXPECT_EQ(events_.Count("GameCount_Over5"), 1);
}

TEST_F(SudokuServicesTest, LifetimeCountersLogTheirMilestones) {
  // The win makes it the tenth. The two hints are the third and the fourth, and these log
  // different milestones.
  Prefs().SetInt("wonGames", 9);
  Prefs().SetInt("HintsNumberSA", 2);
  SudokuAnalytics::LogGameWon(GameSession(GameDifficulty::Expert, 0));
  SudokuAnalytics::LogUseHint();
  SudokuAnalytics::LogUseHint();
  EXPECT_THAT(events_.Names(), ElementsAre("GameWon_Expert", "GameWon_All", "GameComplete_10", "HintUse_Total",
                                           "HintUse_3", "HintUse_Total", "HintUse_Over3"));
}

}  // namespace
}  // namespace zen::Sudoku
