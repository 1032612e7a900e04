/*
 * Checks what events look like when they reach the trackers, how long a game round marks them, and
 * which events a launch adds by itself. Most expectations read the recorded events_; the first
 * test installs its own trackers instead and reads the JSON of the TestAutomationTracker. Launch
 * stands for one start of the app, and Restart followed by Launch for the next, with what was
 * saved carried over.
 */
#include "platform/analytics/analytics.h"

#include <memory>
#include <stdexcept>

#include "engine/system/device.h"
#include "engine/system/plugins.h"
#include "platform/analytics/analytics_extensions.h"
#include "platform/analytics/test_automation_tracker.h"
#include "platform/device/idfa_plugin.h"
#include "platform/device/native_install_data.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails the test if an event reaches it, since a tracker whose Init threw must be left out from
// then on.
class BrokenTracker final : public AnalyticsTracker {
  void Init() override { throw std::runtime_error("no service"); }
  void LogEventImplementation(const Event&, std::optional<DateTime>) override { ADD_FAILURE(); }
};

class AnalyticsTest : public PlatformTest {
 protected:
  /// Long enough for the device to answer.
  void Launch() {
    SDK::Init();
    RunFor(1.5s);
  }

  PayloadValue RoundOf(std::string_view name) const { return events_.Last(name).Payload.At("game_round_id"); }
};

TEST_F(AnalyticsTest, StampsEventsWithTheGameAndHandsThemToTheTrackersThatStarted) {
  Analytics& analytics = SDK::Analytics();
  Analytics::Trackers trackers;
  // Goes first, so that the test also shows that its exception does not keep the next tracker from
  // starting.
  trackers.push_back(std::make_unique<BrokenTracker>());
  trackers.push_back(std::make_unique<TestAutomationTracker>());
  analytics.SetTrackers(std::move(trackers));
  analytics.LogEvent("Too_Early");
  EXPECT_THAT(TestAutomationTracker::GetLoggedEvents(), IsEmpty());
  Launch();
  EXPECT_TRUE(Logged("[VNTSDK][Analytics] Exception during BrokenTracker initialization"));
  // Reading empties the list, so this drops the events of the launch itself.
  TestAutomationTracker::GetLoggedEvents();

  analytics.SetSubgame("sudoku");
  analytics.SetGameType("classic");
  analytics.LogEvent("Hint", "cell", "4", {{"left", 2}});
  // A TextPayload ends up in PayloadString and leaves Payload null, the reverse of the event
  // before.
  analytics.LogEvent("Close", TextPayload{{"time", "2.5"}});
  // The name given here gives way to Screen_Shown, and the game type and subgame set above are not
  // stamped on it.
  analytics.LogScreenShown({.Name = "Ignored", .ScreenName = "Menu"});
  EXPECT_THAT(
      TestAutomationTracker::GetLoggedEvents(),
      ElementsAre(R"({"Name":"Hint","GameType":"classic","ScreenName":null,"ArgumentType":"cell","ArgumentValue":"4",)"
                  R"("Subgame":"sudoku","PayloadString":null,"Payload":{"left":2}})",
                  R"({"Name":"Close","GameType":"classic","ScreenName":null,"ArgumentType":null,"ArgumentValue":null,)"
                  R"("Subgame":"sudoku","PayloadString":{"time":"2.5"},"Payload":null})",
                  R"({"Name":"Screen_Shown","GameType":null,"ScreenName":"Menu","ArgumentType":null,)"
                  R"("ArgumentValue":null,"Subgame":null,"PayloadString":null,"Payload":null})"));
  EXPECT_EQ(analytics.LastShownScreenName(), "Menu");
  EXPECT_THAT(TestAutomationTracker::GetLoggedEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, ARoundLastsFromItsStartToItsEndEvenAcrossARestart) {
  SDK::Analytics().LogGameStart(GameStartType::New, ScreenNames::Game);
  const PayloadValue abandoned = RoundOf("Game_Start");
  // A start without an end before it replaces the open round with a new id.
  SDK::Analytics().LogGameStart(GameStartType::PlayOn, ScreenNames::Game);
  const PayloadValue round = RoundOf("Game_Start");
  EXPECT_NE(round, abandoned);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "play_on");

  Payload kept{{"moves", 3}};
  SDK::Analytics().LogEvent("Undo", kept);
  // The id is written into the caller's own payload, not just into the event that is sent.
  EXPECT_EQ(kept, (Payload{{"moves", 3}, {"game_round_id", round}}));

  Restart();
  Launch();
  // The SDK was not launched before the restart, so this is the first session and not a resumed
  // one. It already carries the round that was saved.
  EXPECT_EQ(RoundOf("Session_Start"), round);
  SDK::Analytics().LogGameEnd(GameEndReason::Discontinue, ScreenNames::Game);
  EXPECT_EQ(RoundOf("Game_End"), round);
  EXPECT_EQ(events_.Last("Game_End").ArgumentValue, "discontinue");

  // 4 is no valid start type. The throw must leave no round open, or the next event would carry an
  // id.
  EXPECT_THROW(SDK::Analytics().LogGameStart(static_cast<GameStartType>(4), {}), std::out_of_range);
  SDK::Analytics().LogEvent("Later");
  EXPECT_TRUE(events_.Last("Later").Payload.IsNone());
}

TEST_F(AnalyticsTest, TellsAFirstStartALaterOneAndAnUpdateApart) {
  const std::string firstVersion = Slot<Device>().appVersion;
  Launch();
  EXPECT_THAT(events_.Names(), ElementsAre("Session_Start", "SessionStart_1", "App_Start_Time_First", "App_First_Open",
                                           "PackageInfo_Android", "GP_Install_Referrer", "LAT"));
  // The first launch has its own event name; later ones log App_Start_Time.
  EXPECT_EQ(events_.Last("App_Start_Time_First").Payload, (Payload{{"time", 0}, {"engine", 0}, {"sysctl", 0}}));
  EXPECT_EQ(events_.Last("PackageInfo_Android").Payload.At("trigger"), "firstopen");
  EXPECT_EQ(events_.Last("LAT").Payload.ToJsonText(), "{}");

  Restart();
  Launch();
  EXPECT_THAT(events_.Names(), ElementsAre("Session_Resume", "App_Start_Time"));

  Restart();
  // Has to change before Launch, which compares it with the version seen at the last start.
  Slot<Device>().appVersion = "9.1";
  Launch();
  EXPECT_THAT(events_.Names(), ElementsAre("Session_Resume", "App_Start_Time", "App_Update", "PackageInfo_Android"));
  EXPECT_EQ(events_.Last("App_Update").Payload, (Payload{{"from", firstVersion}, {"to", "9.1"}}));
  EXPECT_EQ(events_.Last("PackageInfo_Android").Payload.At("trigger"), "update");
}

TEST_F(AnalyticsTest, AsksForTheReferrerUntilItCouldBeRead) {
  // With false after the id the launch logs NOT_LAT, where the test above, without this reply,
  // gets LAT.
  Slot<Plugins>().Register(IDFAPlugin::kClassName, "getCachedIDFA", [](const PluginCall&) { return "an-id;false"; });
  Slot<Plugins>().Register(NativeInstallData::kClassName, "requestReferrerInstallData", [](const PluginCall& call) {
    // The reply is not valid JSON, so reading it fails once and the referrer must not be marked as
    // logged. That mark would stop the next launch from asking again.
    Slot<Plugins>().SendReply(call.callback, "{broken");
    return Json();
  });
  Launch();
  EXPECT_EQ(TakeUnhandled().size(), 1);
  EXPECT_FALSE(AnalyticsExtensions::InstallReferrerDataWasLogged());
  EXPECT_EQ(events_.Count("NOT_LAT"), 1);

  Restart();
  Launch();
  EXPECT_EQ(events_.Count("GP_Install_Referrer"), 1);
}

}  // namespace
}  // namespace zen
