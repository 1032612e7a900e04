/*
 * Drives the small managers around analytics, language, consent, rating and progression through
 * their static calls, then checks the events sent and the preferences written. Remote settings are
 * put in place before the call that should read them. Preferences serve both as input, to fake an
 * earlier state, and as output, so the key strings here must match those the managers use. Rules
 * that depend on time are tested by moving the clock instead of waiting.
 */
#include "games/block_puzzle/meta/kerrowa_analytics.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/language_manager.h"
#include "games/block_puzzle/meta/small_managers.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk_stats.h"

namespace zen::BlockPuzzle {
namespace {

using KerrowaAnalyticsTest = BlockPuzzleTest;

TEST_F(KerrowaAnalyticsTest, GameStartsAreSentAtTheirMilestonesAndStopBeingCountedAtTheTenth) {
  SetRemote(R"({"language_config": "group_b"})");
  std::vector<std::string> sent;
  for (int start = 1; start <= 12; ++start) {
    KerrowaAnalytics::LogEventGameStartX();
    // Taking the names after every start ties each event to the start that sent it; a name left in
    // the log would turn up again under the next number.
    for (const std::string& name : events_.TakeNames()) sent.push_back(fmt::format("{}:{}", start, name));
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"1:Game_Start1", "2:Game_Start2", "5:Game_Start5", "10:Game_Start10"}));
  // Twelve starts leave the counter at 10: once the last milestone is sent, counting stops. The
  // "%" in the key stands where the sent name has the count, as in Game_Start5.
  EXPECT_EQ(KerrowaAnalytics::GetEventCountedCount("Game_Start%"), 10);
  EXPECT_EQ(Slot<Preferences>().GetInt("ANALYTIC_COUNTER_Game_Start%"), 10);
}

TEST_F(KerrowaAnalyticsTest, TutorialStepsLobbyAndUniqueEventsCarryWhatTheySay) {
  SetRemote(R"({"lobby": "minigame_lobby"})");
  // Four steps go in and two events come out, so a step without an event of its own passes
  // silently.
  for (int step : {0, 1, 4, 5}) KerrowaAnalytics::LogEventTutorialStepComplete(step);
  KerrowaAnalytics::LogEventLobby("Game_Start_FromLobby");
  KerrowaAnalytics::LogEventUnique("First_Win");
  KerrowaAnalytics::LogEventUnique("First_Win");
  EXPECT_EQ(events_.Names(), (std::vector<std::string>{"Tutorial1_Complete", "Tutorial4_Complete",
                                                       "Game_Start_FromLobby", "First_Win"}));
  EXPECT_EQ(events_.Last("Game_Start_FromLobby").Payload.At("variant"), "minigame_lobby");
  EXPECT_TRUE(KerrowaAnalytics::IsEventLogged("First_Win"));
  EXPECT_EQ(KerrowaAnalytics::GetIncrementCounter("games", true), 1);
  // Both calls answer the stored count plus one. The first, with true, also stored its 1, which is
  // why this one answers 2.
  EXPECT_EQ(KerrowaAnalytics::GetIncrementCounter("games", false), 2);
}

TEST_F(KerrowaAnalyticsTest, TheDaysCountOfGamesStartsAgainAfterTwentyTwoHours) {
  // No reset has been recorded yet in this test, and the first check clears the count at once.
  // That check also starts the period: 21 hours later the 7 stays, and at 23 hours it goes.
  Slot<Preferences>().SetInt("AnalyticsGamesCountToday", 7);
  KerrowaAnalytics::CheckTodayReset();
  EXPECT_EQ(Slot<Preferences>().GetInt("AnalyticsGamesCountToday"), 0);
  Slot<Preferences>().SetInt("AnalyticsGamesCountToday", 7);
  Slot<Clock>().Skip(21h);
  KerrowaAnalytics::CheckTodayReset();
  EXPECT_EQ(Slot<Preferences>().GetInt("AnalyticsGamesCountToday"), 7);
  Slot<Clock>().Skip(2h);
  KerrowaAnalytics::CheckTodayReset();
  EXPECT_EQ(Slot<Preferences>().GetInt("AnalyticsGamesCountToday"), 0);
}

TEST_F(KerrowaAnalyticsTest, TheLanguageIsTheRemoteDefaultUntilOneIsStoredAndThenTheStoredOne) {
  SetRemote(R"({"default_language": "de"})");
  EXPECT_EQ(LanguageManager::Language(), "de");
  EXPECT_EQ(Slot<Preferences>().GetString("user_lang"), "de");
  EXPECT_EQ(Slot<Languages>().Current().code, "de");
  LanguageManager::SetLanguage("fr");
  Restart();
  // The restart keeps the preferences, so the stored "fr" must win over a remote default that
  // differs from both earlier languages.
  SetRemote(R"({"default_language": "es"})");
  EXPECT_EQ(LanguageManager::Language(), "fr");
  EXPECT_EQ(Slot<Languages>().Current().code, "fr");
}

TEST_F(KerrowaAnalyticsTest, TrackingConsentIsAskedOnceAndItsAnswerLogged) {
  SetRemote(R"({"idfa_test": "native_only"})");
  auto& idfa = Scene().AddChild("idfa").Add<IDFAManager>();
  EXPECT_TRUE(idfa.AskForPermission());
  idfa.SaveUserDecision(false);
  EXPECT_FALSE(idfa.AskForPermission());
  EXPECT_FALSE(idfa.IDFAUserAgreedToProvideAccess.Value());
  EXPECT_EQ(events_.Last("Tracking_Native_No").Payload.At("test_variant"), "native_only");
}

TEST_F(KerrowaAnalyticsTest, RateUsWaitsADayAfterTheInstallAndAsksOnce) {
  // The install date is stored before Init and lies 21 hours back; skipping 2 hours makes it 23,
  // so the limit is crossed between the two checks.
  PrefsEx::SetDateTime(std::string(SDKStats::InstallDatePrefsKey), DateTime::UtcNow() - std::chrono::hours{21});
  SDK::Stats().Init();
  EXPECT_FALSE(RateUsManager::CheckCanShow());
  Slot<Clock>().Skip(2h);
  EXPECT_TRUE(RateUsManager::CheckCanShow());
  Slot<Preferences>().SetInt("RateUsLastSessionShowed", 3);
  EXPECT_FALSE(RateUsManager::CheckCanShow());
  // Puts the session mark back to -1, which does not block the prompt, so that the refusal below
  // comes from RateUsSuccess alone.
  Slot<Preferences>().SetInt("RateUsLastSessionShowed", -1);
  Slot<Preferences>().SetInt("RateUsSuccess", 1);
  EXPECT_TRUE(RateUsManager::IsRated());
  EXPECT_FALSE(RateUsManager::CheckCanShow());

  // Only major and minor enter the number: "14.2.1" gives 14.2, and a lone "12" gives 12.0. Text
  // without a number gives an empty result and a log line.
  EXPECT_FLOAT_EQ(RateUsManager::GetVersionNumber("iOS 14.2.1").value(), 14.2f);
  EXPECT_FLOAT_EQ(RateUsManager::GetVersionNumber("Android 12").value(), 12.0f);
  EXPECT_FALSE(RateUsManager::GetVersionNumber("unknown"));
  EXPECT_TRUE(Logged("Error in Rate Us: systemVersion: unknown"));
}

TEST_F(KerrowaAnalyticsTest, AProgressionEventIsReadFromItsResourceAndKeepsAGameForEachLevel) {
  ProgressionEventManager progression;
  ASSERT_EQ(ProgressionEventManager::GetLevelsIndexes(), (std::vector{1, 2, 3}));
  const ProgressionEventLevel* level = progression.GetLevelInfo(2);
  ASSERT_TRUE(level);
  ASSERT_TRUE(level->GameRules.Config);
  EXPECT_EQ(level->GameRules.Config->GameMode(), GameLogic::Mode::Basic);
  EXPECT_FALSE(progression.GetLevelInfo(9));
  EXPECT_EQ(ProgressionEventManager::GameState("1", 2)->Key(), "progressEvent_1_2_GameStateBlocks");
}

}  // namespace
}  // namespace zen::BlockPuzzle
