/*
 * Checks what the puzzle keeps between runs: settings, statistics, daily progress and the takeover
 * of older layouts. A typical test changes a record through one object and reads it through a
 * second one built from the same storage, which proves that the change was stored and not just
 * held in memory. Older data is planted in storage or preferences before the object that reads it
 * is built. The test clock stands on 15 March 2026, which decides the days that are locked.
 */
#include "games/sudoku/model/daily_challenges_progress.h"
#include "games/sudoku/model/game_stats.h"
#include "games/sudoku/model/legacy_data_storage.h"
#include "games/sudoku/model_fixture.h"
#include "support/engine/disk_faults.h"

namespace zen::Sudoku {
namespace {

using enum GameDifficulty;
using Status = DailyChallengeDayStatus;
using SudokuRecordsTest = ModelTest;
using testing::ElementsAre;

DateTime March(int day) { return {2026, 3, day}; }

TEST_F(SudokuRecordsTest, SettingsStartFromTheDefaultsAndAreStoredAndAnnounced) {
  // Must come before the first Settings() call, which reads the defaults; here it turns
  // MistakeLimitMode off.
  SetRemote(R"({"mistake_limit_enabled_by_default": false})");
  int changes = 0;
  Settings().Changed.Connect(*this, [&] { ++changes; });
  EXPECT_EQ(Stored("GameSettingsKey"), ParseJson(R"({
    "TimerEnabled": true, "DisableScreenDimming": false, "MistakeLimitMode": false, "AutocheckForMistakes": true,
    "HighlightDuplicate": true, "HighlightIdenticalNumbers": true, "AutoRemoveNotes": true, "NumberFirstInput": false,
    "ThemeName": "Wood", "AutoFillNotes": false})"));

  Settings().SetTimerEnabled(false);
  Settings().SetNumberFirstInput(true);
  Settings().SetDisableScreenDimming(true);
  Settings().SetThemeName("Dark");
  // All four calls change a value, yet Changed is expected three times and an event twice: not
  // every setter announces or logs its change.
  EXPECT_EQ(changes, 3);
  EXPECT_THAT(events_.Names(), ElementsAre("Timer_Off", "NumberFirstInputMode_On"));
  const GameSettings reloaded(Storage());
  EXPECT_FALSE(reloaded.TimerEnabled());
  EXPECT_EQ(reloaded.ThemeName(), "Dark");
}

TEST_F(SudokuRecordsTest, StatisticsKeepTimesAndStreaksByDifficulty) {
  GameStats stats(Storage());
  for (const float time : {90, 60, 120}) stats.SaveStatsForGame(Hard, time, true);
  // A loss ends the streak but leaves the best and total times alone: 90 + 60 + 120 = 270, and 270
  // / 3 wins gives the average of 01 : 30.
  stats.SaveStatsForGame(Hard, 5, false);
  // Games played are counted here alone; the four saved results leave GamesPlayed untouched, hence
  // the 1 below.
  stats.IncrementGamesPlayedCounter(Hard);

  const auto hard = GameStats(Storage()).GetStatsForDifficulty(Hard);
  EXPECT_EQ(ToJsonText(hard), R"({"Difficulty":2,"GamesPlayed":1,"GamesCompleted":3,"BestTimeValue":60.0,)"
                              R"("TotalTimeValue":270.0,"WinStreak":0,"LongestWinStreak":3})");
  EXPECT_EQ(hard.GetAverageTimeString(), "01 : 30");
  EXPECT_EQ(stats.GetStatsForDifficulty(Easy).GetAverageTimeString(), "--:--");
  stats.ClearData();
  EXPECT_EQ(stats.GetStatsForDifficulty(Hard).GetBestTimeString(), "--:--");
}

// A full counter must not overflow into a negative number, and a best time that is no number
// counts as none, so 61 seconds becomes the best. A missing longest streak is raised to the
// current one, 4. Expert has no stored entry at all and must start counting like the others.
TEST_F(SudokuRecordsTest, OddStatisticsGoOnCounting) {
  Storage().Save("GameStats", ParseJson(R"({"difficulties": [
    {"Difficulty": 1, "GamesPlayed": 2147483647, "WinStreak": 4, "BestTimeValue": "NaN"}]})"));
  GameStats stats(Storage());
  EXPECT_EQ(stats.GetStatsForDifficulty(Medium).LongestWinStreak, 4);
  for (const auto difficulty : {Medium, Expert}) {
    stats.IncrementGamesPlayedCounter(difficulty);
    stats.SaveStatsForGame(difficulty, 61, true);
    EXPECT_GT(stats.GetStatsForDifficulty(difficulty).GamesPlayed, 0);
    EXPECT_EQ(stats.GetStatsForDifficulty(difficulty).GetBestTimeString(), "01 : 01");
  }
}

TEST_F(SudokuRecordsTest, ADayStaysWonThroughALostReplay) {
  DailyChallengesProgress progress(Storage());
  // Days are compared without their time, so a late hour of today is not yet the future.
  EXPECT_EQ(progress.GetDayStatus(March(15) + 23h), Status::ReadyToStart);
  EXPECT_EQ(progress.GetDayStatus(March(16)), Status::Locked);

  // The two times on 1 March are one day and 28 February belongs to another month, which leaves 2
  // completed days in March.
  for (const DateTime day : {March(1), March(1) + 5h, March(2), DateTime(2026, 2, 28)}) progress.AddCompletedDay(day);
  progress.RecordStart(March(2));
  progress.RecordStart(March(3));
  EXPECT_EQ(progress.GetDayStatus(March(2)), Status::ReplayInProgress);
  EXPECT_EQ(progress.GetDayStatus(March(3)), Status::InProgress);
  EXPECT_EQ(progress.GetCompletedDays(2026, 3), 2);

  // Losing a replay returns the day to Passed, while losing a day never won makes it ready to
  // start again.
  progress.RecordLoss(March(2));
  progress.RecordLoss(March(3));
  EXPECT_EQ(DailyChallengesProgress(Storage()).GetDayStatus(March(2)), Status::Passed);
  EXPECT_EQ(DailyChallengesProgress(Storage()).GetDayStatus(March(3)), Status::ReadyToStart);
}

TEST_F(SudokuRecordsTest, ADayIsTheSameDayInAnotherTimeZone) {
  // The day is recorded at one offset and read 14 hours further west; it is kept as a calendar
  // date, not as a moment.
  Slot<Clock>().SetUtcOffset(9h);
  DailyChallengesProgress(Storage()).AddCompletedDay(DateTime::Today());
  Slot<Clock>().SetUtcOffset(-5h);
  EXPECT_EQ(DailyChallengesProgress(Storage()).GetDayStatus(March(15)), Status::Passed);
}

TEST_F(SudokuRecordsTest, TheOlderDailyRecordIsTakenOverWhateverItLacks) {
  // A day in both older lists counts as completed, so 2 March gets state 2. Times are cut to
  // midnight, a missing list is taken as empty, and a record already in the current form stays as
  // it is.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"completedDays": ["2026-03-02T08:00:00"], "daysInProgress": ["2026-03-02T00:00:00", "2026-03-03T09:00:00"]})",
       R"({"Days":[{"Date":"2026-03-02T00:00:00","State":2},{"Date":"2026-03-03T00:00:00","State":1}]})"},
      {R"({"completedDays": ["2026-03-02T00:00:00"]})", R"({"Days":[{"Date":"2026-03-02T00:00:00","State":2}]})"},
      {R"({"Days": []})", R"({"Days":[]})"}};
  for (const auto& [older, current] : cases) {
    Storage().Save("DailyChallengesProgress", ParseJson(older));
    // Building the object is enough to write the converted record back.
    const DailyChallengesProgress progress(Storage());
    EXPECT_EQ(PrintJson(Stored("DailyChallengesProgress")), current);
  }
}

TEST_F(SudokuRecordsTest, TheOlderStatisticsAreDeletedOnlyOnceTheyAreStoredAnew) {
  // Fewer games played than completed cannot be right, so the count is raised from 1 to 4.
  Prefs().SetString("GameStats", R"({"difficulties": [{"Difficulty": 0, "GamesPlayed": 1, "GamesCompleted": 4}]})");
  // While saves are refused, the statistics are still read from the older place, and its key must
  // survive as the one remaining copy.
  Slot<Files>().Intercept(FullDisk());
  EXPECT_EQ(GameStats(Storage()).GetStatsForDifficulty(Easy).GamesPlayed, 4);
  RunFrames(3);
  EXPECT_TRUE(Prefs().HasKey("GameStats"));
  // The refused save is made again, with nothing else that asks for it.
  Slot<Files>().Intercept({});
  RunFor(2s);
  EXPECT_FALSE(Prefs().HasKey("GameStats"));
  EXPECT_EQ(GameStats(Storage()).GetStatsForDifficulty(Easy).GamesPlayed, 4);
}

TEST_F(SudokuRecordsTest, WhatIsUnreadableInTheOlderLayoutCountsAsAbsent) {
  Prefs().SetInt("LastLoaded_Easy", 3);
  Prefs().SetInt("IsGameEnded", 0);
  Prefs().SetString("GameStats", "{\"diff");
  Prefs().SetString("savedGame", "[[");
  EXPECT_EQ(GameStats(Storage()).GetStatsForDifficulty(Easy).GamesPlayed, 0);
  EXPECT_FALSE(Sessions().GetLastSimpleSession());
  // One message for each broken text, the statistics and the saved game.
  EXPECT_EQ(CountLogged("from legacy place: "), 2);

  // This text parses but holds a single block, so it is refused for another reason. The same
  // session manager sees it, so the earlier failure was not remembered.
  Prefs().SetString("savedGame", R"({"blocks": [{"canEdit": false, "andNum": 7}]})");
  EXPECT_FALSE(Sessions().GetLastSimpleSession());
  EXPECT_TRUE(Logged("it is no game that can be played"));

  // Numbers without a theme of their own, such as 8 and -1, give the same name as 0.
  for (const auto [number, name] : {std::pair{2, "Dark"}, {0, "Classic"}, {8, "Classic"}, {-1, "Classic"}}) {
    Prefs().SetInt("ThemeManager_CurrentTheme", number);
    EXPECT_EQ(LegacyDataStorage::GetThemeName(), name);
  }
}

}  // namespace
}  // namespace zen::Sudoku
