/*
 * Tests the saved progress of days and months and what the manager derives from it. Days and
 * months are stored under number ids built from their dates, and the fixture's helpers read and
 * change those records through the manager. Changes are held back for a while before they are
 * stored, so tests about storage have to let time or frames pass before they look. The last test
 * joins the parts: a win passes through the logic provider into the day, the month and the event
 * log.
 */
#include "games/block_puzzle/meta/daily_challenge_manager.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/system/files.h"
#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/month_oldest_info.h"
#include "games/block_puzzle/meta/user_data_manager.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk_stats.h"

namespace zen::BlockPuzzle {
namespace {

class DailyChallengeManagerTest : public BlockPuzzleTest {
 protected:
  DailyChallengeManagerTest() { AddManagers(); }

  // Called by the constructor, and again by a test that restarts and needs new managers to read
  // what was stored.
  void AddManagers() {
    auto& node = Scene().AddChild("managers");
    node.Add<KerrowaUserDataManager>();
    node.Add<KerrowaDailyChallengeManager>();
  }

  static KerrowaUserDataManager& Users() { return KerrowaUserDataManager::Instance(); }
  static std::shared_ptr<DailyChallengeProgress> Day(DateTime date) {
    return KerrowaDailyChallengeManager::GetProgressByDate(date).GetDataValue();
  }
  static std::shared_ptr<MonthChallengeProgress> Month(DateTime date) {
    return KerrowaDailyChallengeManager::GetMonthProgressByDate(date).GetDataValue();
  }
  static void Complete(DateTime date) {
    KerrowaDailyChallengeManager::GetProgressByDate(date).ChangeDataValue(
        [](DailyChallengeProgress& day) { day.Completed = true; }, false);
  }
  // Sets the count and the gems separately, so a test has to pass a pair that agrees with the
  // thresholds unless it wants a mismatch.
  static void SetMonth(DateTime date, int collected, int gems) {
    KerrowaDailyChallengeManager::GetMonthProgressByDate(date).ChangeDataValue(
        [&](MonthChallengeProgress& month) {
          month.Collected = collected;
          month.Gems = gems;
        },
        false);
  }

  // Taken when the fixture is built, before a test moves the clock or the UTC offset; tests that
  // do so ask for today again.
  const DateTime today_ = DateTime::Today();
};

TEST_F(DailyChallengeManagerTest, DaysAndMonthsHaveIdsFromTheirCalendarFields) {
  struct Case {
    DateTime date;
    std::int64_t day, month;
  };
  // A day's id is (year - 2000) * 10000 + month * 100 + day, and a month's drops the day: 15 March
  // 2026 gives 260315 and 2603. In the year 2000 the leading part vanishes and leaves 101 and 1.
  // The case at 23:30 local time would show a shift of the date by a time zone.
  for (const Case& c : {Case{{2000, 1, 1}, 101, 1}, Case{{2001, 1, 1}, 10101, 101},
                        Case{{2026, 3, 15, 23, 30, 0, DateKind::Local}, 260315, 2603}}) {
    EXPECT_EQ(DayIdByDate(c.date), c.day);
    EXPECT_EQ(MonthIdByDate(c.date), c.month);
    // The month id carries no day, so turning it back gives the 1st.
    EXPECT_EQ(DateByMonthId(c.month), DateTime(c.date.Year(), c.date.Month(), 1));
  }
}

TEST_F(DailyChallengeManagerTest, AMonthSetHasOneChallengeForEachDayAndADayAlwaysTheSameOne) {
  // A date in the middle of the month is enough: the set covers the whole month and is dated to
  // its 1st. February 2026 has 28 days.
  const auto set = KerrowaDailyChallengeManager::Instance().GetMonthDailySet({2026, 2, 10}, {}).Result();
  ASSERT_TRUE(set);
  EXPECT_EQ(set->MonthDate, DateTime(2026, 2, 1));
  ASSERT_EQ(set->DailyChallenges.size(), 28u);
  EXPECT_EQ(set->DailyChallenges.front().Id, 260201);
  EXPECT_EQ(set->DailyChallenges.back().Id, 260228);
  const DailyChallenge challenge = KerrowaDailyChallengeManager::GetChallengeByDate({2026, 2, 28});
  EXPECT_EQ(challenge.Info.Mode, GameLogic::Mode::StarCollect);
  // The seed equals the day's id, which ties the challenge to its date.
  EXPECT_EQ(challenge.Info.Seed, 260228);
  EXPECT_TRUE(challenge.Info.GameLogicComponentsProvider);

  const auto todays = KerrowaDailyChallengeManager::Instance().GetTodayChallenge(false).Result();
  ASSERT_TRUE(todays);
  EXPECT_EQ(todays->Id, DayIdByDate(today_));
}

TEST_F(DailyChallengeManagerTest, GemsFollowTheThresholdsAndACountIsOnlyEverRaised) {
  EXPECT_EQ(KerrowaDailyChallengeManager::MonthGemsTargets(), (std::array{3, 7, 14, 21}));
  // The pairs stand on both sides of the thresholds: 2 wins are one short of the first gem, and 21
  // reach the fourth.
  for (const auto& [collected, gems] :
       std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {6, 1}, {20, 3}, {21, 4}}) {
    EXPECT_EQ(MonthChallengeProgress::CalculateGems(collected), gems) << collected;
  }
  struct Case {
    int collected, gems, repaired;
    bool updated;
  };
  // Count and gems are checked against each other. Two gems need 7 wins, so a count of 5 is raised
  // to 7 and the month is marked as updated, while 7 wins with two gems agree and stay as they
  // are.
  for (const Case& c : {Case{5, 2, 7, true}, Case{7, 2, 7, false}, Case{0, 0, 0, false},
                        // The server lowered the thresholds' use: the wins of the past stay.
                        Case{12, 1, 12, true},
                        // More gems than there are: the count stays.
                        Case{9, 5, 9, true}}) {
    MonthChallengeProgress month;
    month.Collected = c.collected;
    month.Gems = c.gems;
    EXPECT_EQ(month.GetCollected(), c.repaired) << c.collected << " " << c.gems;
    EXPECT_EQ(month.IsUpdated(), c.updated) << c.collected << " " << c.gems;
  }
}

TEST_F(DailyChallengeManagerTest, AHolderIsMadeOnceAndItsChangesAreTakenWithinTenSecondsAndStored) {
  auto& first = Users().GetDailyProgress(260315);
  // Comparing addresses shows that the second call returns the same holder, so changes made
  // through one reference are seen through the other.
  EXPECT_EQ(&Users().GetDailyProgress(260315), &first);
  EXPECT_EQ(first.Key(), "sync_daily_challenge_id260315_v0");
  EXPECT_EQ(Users().GetMonthProgress(2603).Key(), "sync_month_id2603_v0");
  EXPECT_EQ(first.GetDataValue()->Id, 260315);
  EXPECT_FALSE(first.GetDataValue()->Completed);

  first.ChangeDataValue([](DailyChallengeProgress& day) { day.Completed = true; }, false);
  EXPECT_TRUE(first.IsPending());
  // After 9 seconds the change is still waiting; the next 1.5 seconds pass the ten-second mark.
  RunFor(9s);
  EXPECT_TRUE(first.IsPending());
  RunFor(1.5s);
  EXPECT_FALSE(first.IsPending());
  EXPECT_EQ(first.Value()->Timestamp, 0);
  EXPECT_TRUE(Users().IsAnyDailyProgress());

  Restart();
  // The prefix names the folder that the records are stored in, so it has to be set before the new
  // managers look for the saved day.
  ZentileSimpleStorage::Instance().SetPrefix("block_puzzle");
  AddManagers();
  EXPECT_TRUE(Users().GetDailyProgress(260315).GetDataValue()->Completed);
}

TEST_F(DailyChallengeManagerTest, ADaysGameIsStoredInItsRecordOnceForABurstOfChanges) {
  auto& holder = Users().GetDailyProgress(260315);
  const auto game = holder.AsGameStateValue();
  std::vector<std::shared_ptr<GameStateBlocks>> seen;
  game->OnChange().Connect(*this, [&](const auto& state) { seen.push_back(state); });
  // Counts the holder's own change signal, not writes to disk; changes of the game inside the
  // record leave it silent.
  int writes = 0;
  holder.OnChangeObserved().Connect(*this, [&] { ++writes; });

  auto state = std::make_shared<GameStateBlocks>(GameLogic::Mode::StarCollect);
  state->Score = 10;
  EXPECT_FALSE(game->SetValue(state));
  state->Score = 20;
  game->SetValue(state);
  // The same state object was set twice, and observers still hear of both changes.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(game->Value()->Score, 20);
  const FilePath file = DataPath() / "ZentileSimpleStorage/block_puzzle/sync_daily_challenge_id260315_v0.json";
  // The file may be missing or may still hold older content; the existence test comes first so
  // that a missing file is not read.
  EXPECT_FALSE(std::filesystem::exists(file) && Slot<Files>().Read(file).find("\"Score\":20") != std::string::npos);
  // Two changes were made within one frame, and the frames run here store the latest score, 20.
  RunFrames(2);
  EXPECT_THAT(Slot<Files>().Read(file), testing::HasSubstr("\"Score\":20"));
  EXPECT_EQ(writes, 0);
}

TEST_F(DailyChallengeManagerTest, TheOldestMonthIsTheEarliestSavedAndADamagedOneReadsAsToday) {
  EXPECT_EQ(MonthOldestInfo::Get(), today_);
  EXPECT_EQ(MonthOldestInfo::GetAllMonth(), std::vector{today_});
  EXPECT_FALSE(MonthOldestInfo::IsDailyGemsAvailable());

  // Saving a month notes it as the oldest in the form MM/yyyy, without the day.
  SetMonth({2026, 1, 20}, 3, 1);
  EXPECT_EQ(Slot<Preferences>().GetString("oldest_date"), "01/2026");
  // Saving a later month must not replace the earlier one.
  SetMonth(today_, 0, 0);
  EXPECT_EQ(MonthOldestInfo::Get(), DateTime(2026, 1, 1));
  // The list runs backwards from today in steps of one month and includes the oldest: March,
  // February, January.
  EXPECT_EQ(MonthOldestInfo::GetAllMonth(), (std::vector{today_, today_.AddMonths(-1), today_.AddMonths(-2)}));
  EXPECT_TRUE(MonthOldestInfo::IsDailyGemsAvailable());

  // A month above 12, a missing leading zero, a wrong separator and letters: each has to be
  // refused, not read in part.
  for (const char* damaged : {"13/2026", "1/2026", "01-2026", "ab/cdef"}) {
    Slot<Preferences>().SetString("oldest_date", damaged);
    EXPECT_EQ(MonthOldestInfo::Get(), today_) << damaged;
  }
  EXPECT_TRUE(Logged("is not a month"));
}

TEST_F(DailyChallengeManagerTest, TheEndScreenOffersTheDailyByItsClassicGamesOfTheDay) {
  struct Case {
    bool persists;
    std::vector<bool> shown;
  };
  // With a limit of 2 and no persistence, the offer appears after the second game alone. With
  // persistence it starts at the third game and stays.
  for (const Case& c : {Case{false, {false, true, false, false}}, Case{true, {false, false, true, true}}}) {
    SetRemote(fmt::format(R"({{"dc_surface_after": 2, "dc_surface_persists": {}}})", c.persists));
    // The stored count outlives the loop's first round, so it is removed to let the second case
    // start from zero.
    Slot<Preferences>().DeleteKey("number_of_classic_games_played_today");
    for (std::size_t game = 0; game < c.shown.size(); ++game) {
      KerrowaDailyChallengeManager::ClassicGameFinished();
      EXPECT_EQ(KerrowaDailyChallengeManager::ShowDCButtonOnEndGame(), c.shown[game]) << game << c.persists;
    }
  }
  // A new UTC day starts the count again; a won day offers nothing.
  Slot<Clock>().Skip(24h);
  // The persistent setting of the last case still applies, so three games are needed before the
  // offer appears.
  KerrowaDailyChallengeManager::ClassicGameFinished();
  KerrowaDailyChallengeManager::ClassicGameFinished();
  KerrowaDailyChallengeManager::ClassicGameFinished();
  EXPECT_TRUE(KerrowaDailyChallengeManager::ShowDCButtonOnEndGame());
  // A damaged count of the day's games grows no further.
  Slot<Preferences>().SetInt("number_of_classic_games_played_today", std::numeric_limits<int>::max());
  KerrowaDailyChallengeManager::ClassicGameFinished();
  EXPECT_EQ(Slot<Preferences>().GetInt("number_of_classic_games_played_today"), std::numeric_limits<int>::max());
  // The stored count is still at its highest here, so it is the win that takes the offer away.
  Complete(DateTime::Today());
  EXPECT_FALSE(KerrowaDailyChallengeManager::GameAvailableToday());
  EXPECT_FALSE(KerrowaDailyChallengeManager::ShowDCButtonOnEndGame());
}

TEST_F(DailyChallengeManagerTest, AResetClearsTheMonthAndTheDaysBackToTheInstallsOwnDay) {
  // Installed yesterday afternoon, in a zone two hours ahead of UTC.
  Slot<Clock>().SetUtcOffset(2h);
  const DateTime today = DateTime::Today();
  // The install moment is 13:00 local time yesterday, stored as 11:00 UTC. It has to be written
  // before Init, which the reset's day limit depends on.
  PrefsEx::SetDateTime(std::string(SDKStats::InstallDatePrefsKey), (today.AddDays(-1) + 13h).ToUtc());
  SDK::Stats().Init();
  // Completes today, yesterday and the day before. The reset goes back to the install day, so the
  // third of them stays completed.
  for (int back = 0; back < 3; ++back) Complete(today.AddDays(-back));
  SetMonth(today, 5, 1);
  SetMonth(today.AddMonths(-1), 4, 1);

  KerrowaDailyChallengeManager::ClearProgresses();
  RunFrames();
  EXPECT_FALSE(Day(today)->Completed);
  EXPECT_FALSE(Day(today.AddDays(-1))->Completed);
  EXPECT_TRUE(Day(today.AddDays(-2))->Completed);
  EXPECT_EQ(Month(today)->Collected, 0);
  EXPECT_EQ(Month(today)->Gems, 0);
  // The reset empties the current month alone; last month keeps its count.
  EXPECT_EQ(Month(today.AddMonths(-1))->Collected, 4);
}

TEST_F(DailyChallengeManagerTest, OnlyTheWinThatCompletesADayCountsIntoTheMonth) {
  SetRemote(R"({"lobby": "metagame_lobby"})");
  const DailyChallenge challenge = KerrowaDailyChallengeManager::GetChallengeByDate(today_);
  // The challenge holds its provider as a general type, and the win processors are taken here from
  // the daily provider itself.
  const auto provider =
      std::dynamic_pointer_cast<DailyChallengeLogicProvider>(challenge.Info.GameLogicComponentsProvider);
  ASSERT_TRUE(provider);
  const auto win = provider->CreateWinProcessors().at(0);
  const GameIntent intent{.ChallengeId = static_cast<int>(challenge.Id)};
  // Two wins are one short of the first threshold of 3, so a single counted win brings the gem and
  // its event.
  SetMonth(today_, 2, 0);
  win->ProcessWin(intent, GameStateBlocks(GameLogic::Mode::StarCollect));
  // The day is already completed by the first call, so this one must change neither the month nor
  // the log; counting it would give 4 wins.
  win->ProcessWin(intent, GameStateBlocks(GameLogic::Mode::StarCollect));
  EXPECT_TRUE(Day(today_)->Completed);
  EXPECT_EQ(Month(today_)->Collected, 3);
  EXPECT_EQ(Month(today_)->Gems, 1);
  EXPECT_EQ(events_.Named("DC_TinyGem_Collected").size(), 1u);
}

}  // namespace
}  // namespace zen::BlockPuzzle
