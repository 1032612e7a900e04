#include "engine/system/crash_metadata.h"
#include "engine/system/device.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/test_automation_tracker.h"
#include "platform/core/logs.h"
#include "platform/core/sdk_stats.h"
#include "platform/core/test_automation_helper.h"
#include "platform/network/game_server.h"
#include "standins/analytics_stand_ins.h"
#include "support/engine/disk_faults.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using SdkTest = PlatformTest;

TEST_F(SdkTest, ServicesStartOnceAndInOrder) {
  // The hook runs inside SDK::Init, so its checks show what is ready by then: the start statistics
  // and the game server's settings.
  SDK::Hooks().StartAds = [] {
    EXPECT_TRUE(SDK::Stats().FirstStartup());
    EXPECT_EQ(SDK::GameServer().Config().value().appId, "first");
    SDK::Analytics().LogEvent("ads");
  };
  SDK::Hooks().StartPushNotifications = [] { SDK::Analytics().LogEvent("push"); };
  // Before the first Init there is no lifecycle object, and asking for it throws instead of
  // creating one.
  EXPECT_THROW(SDK::LifecycleHelper(), MissingObjectError);
  SDK::Init({.appId = "first"});
  EXPECT_THAT(events_.TakeNames(), ElementsAre("Session_Start", "SessionStart_1", "ads", "push", "App_Start_Time_First",
                                               "App_First_Open", "PackageInfo_Android"));

  // The SDK's object has to outlive the scene. The second Init is then only logged, so the app id
  // stays "first" and the start count stays 1.
  UnloadScene();
  SDK::Init({.appId = "second"});
  EXPECT_EQ(CountLogged("[VNTSDK] Already initialized"), 1);
  EXPECT_EQ(SDK::GameServer().Config()->appId, "first");
  EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
  EXPECT_EQ(SDK::PersistentObject().Name(), "VantorSDK");
}

TEST_F(SdkTest, AStartThatFailsHalfWayIsNotRepeated) {
  // The exception leaves Init, but the start still counts as begun. The second Init therefore
  // succeeds without running the remaining steps, which is why App_First_Open is missing.
  SDK::Hooks().StartAds = [] { throw std::runtime_error("no ads"); };
  EXPECT_THROW(SDK::Init(), std::runtime_error);
  SDK::Init();
  EXPECT_TRUE(SDK::Initialized());
  EXPECT_EQ(events_.Count("App_First_Open"), 0);
}

TEST_F(SdkTest, StartsAndRunsWithoutADisk) {
  // With 0 the disk fails from its first use, and the first start must still be recognised and
  // reported.
  Slot<Files>().Intercept(DiskThatStopsAfter(0));
  SDK::Init();
  RunFor(3s);
  EXPECT_EQ(events_.Count("App_First_Open"), 1);
}

TEST_F(SdkTest, TheRemoteLogLevelIsCaseSensitiveAndOnlyRaises) {
  // Starting from Warning, "error" would make the log quieter and is ignored, "Info" fails on its
  // capital letter, and "verbose" is taken.
  const std::pair<const char*, LogLevel> cases[] = {{"", LogLevel::Warning},
                                                    {"error", LogLevel::Warning},
                                                    {"Info", LogLevel::Warning},
                                                    {"verbose", LogLevel::Verbose}};
  for (const auto& [name, level] : cases) {
    // Doubled braces are fmt's escape for single ones, so the last case gives {"debug":
    // {"log_level": "verbose"}}.
    SetRemote(fmt::format(R"({{"debug": {{"log_level": "{}"}}}})", name));
    Logs::SetLogLevel(LogLevel::Warning);
    SDK::Init();
    EXPECT_EQ(Logs::LogLevel(), level) << name;
    Restart();
  }
  EXPECT_TRUE(Logged(R"([VNTSDK] Custom log level "verbose")"));
}

TEST_F(SdkTest, CrashKeysReachTheServiceOnlyAfterItsCheck) {
  const CompletionSource<bool> check;
  // The check stays open until Complete is called, which holds the start between collecting the
  // values and handing them over.
  Slot<ExternalAnalyticsStandIn>().dependencyCheck = check.GetTask();
  SDK::Init();
  RunFor(2s);
  EXPECT_THAT(Slot<CrashMetadata>().Values(), ElementsAre(Key("external_id"), Key("free_disk_space"), Key("idfa"),
                                                          Key("idfv"), Key("total_disk_space")));
  EXPECT_THAT(Slot<CrashStandIn>().keys, testing::IsEmpty());
  // Completing with false releases the keys as well. Three of the five collected values arrive;
  // the two disk space values stay behind.
  check.Complete(false);
  EXPECT_THAT(Slot<CrashStandIn>().keys, ElementsAre(testing::Pair("external_id", SDK::GameServer().ExternalId()),
                                                     Key("idfa"), testing::Pair("idfv", Slot<Device>().id)));
}

TEST_F(SdkTest, ARetryCooldownIsCappedAndEndsQuietlyWhenCancelled) {
  const CancellationSource cancellation;
  // The wait is the smaller of the two spans: 30 s for the first task, 120 s for the second
  // although it asks for 300 s.
  const Task<> brief = SDK::RetryCooldown(30s, 120s, cancellation), capped = SDK::RetryCooldown(300s, 120s);
  const Task<> cut = SDK::RetryCooldown(200s, 200s, cancellation);
  const auto doneAfter = [&](Seconds span) {
    // The clock jumps first, then frames run so that the waiting tasks notice the new time. The
    // spans add up to 29, 30, 119 and 120 s.
    Slot<Clock>().Skip(span);
    RunFrames();
    return std::vector{brief.IsDone(), capped.IsDone(), cut.IsDone()};
  };
  EXPECT_THAT(doneAfter(29s), ElementsAre(false, false, false));
  EXPECT_THAT(doneAfter(1s), ElementsAre(true, false, false));
  EXPECT_THAT(doneAfter(89s), ElementsAre(true, false, false));
  EXPECT_THAT(doneAfter(1s), ElementsAre(true, true, false));
  cancellation.Cancel();
  // Cancelling ends the 200 s wait as Completed, so code awaiting it carries on without handling a
  // cancellation.
  EXPECT_EQ(cut.Status(), TaskStatus::Completed);
}

TEST_F(SdkTest, TheTestResetAllowsASecondStartWhileWorkIsUnderWay) {
  SDK::Init();
  SDKCore::UnitTestCleanup();
  // This wait begins between the reset and the second start. It is done after 2 s of running, well
  // before its 10 s are over.
  const Task<> cooldown = SDK::RetryCooldown(10s, 10s);
  SDK::Init();
  RunFor(2s);
  EXPECT_EQ(SDK::Stats().AppStartCount(), 2);
  EXPECT_TRUE(cooldown.IsDone());
}

TEST_F(SdkTest, ATestToolCanHoldTheAppAndReadItsEvents) {
  const Task<> wait = TestAutomationHelper::WaitForTester();
  Slot<Clock>().Skip(250ms);
  EXPECT_FALSE(wait.IsDone());
  TestAutomationHelper::TesterReady();
  // A second ready signal must be harmless: the waiting time is logged once.
  TestAutomationHelper::TesterReady();
  EXPECT_EQ(CountLogged("[VNTSDK] Waited 250 ms"), 1);

  Analytics::Trackers trackers;
  trackers.push_back(std::make_unique<TestAutomationTracker>());
  // The tracker must be in place before Init, or the start events would pass it by.
  SDK::Analytics().SetTrackers(std::move(trackers));
  SDK::Init();
  EXPECT_THAT(TestAutomationHelper::GetLoggedAnalyticsEvents(), testing::Contains(HasSubstr("App_First_Open")));
  // Reading hands the events over and empties the list, so a second read finds nothing.
  EXPECT_THAT(TestAutomationHelper::GetLoggedAnalyticsEvents(), testing::IsEmpty());
}

}  // namespace
}  // namespace zen
