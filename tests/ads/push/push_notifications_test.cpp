/*
 * Tests the push service from the permission prompt to the token on a fake game server. Tokens,
 * messages and permission changes enter through a simulated plugin and notification center, and
 * the service is judged by what the server received, what the signals carried and what was logged.
 * A permission changed outside the app is noticed when focus returns. Restart() begins a new run
 * with the stored state kept.
 */
#include "ads/push/push_notifications.h"

#include "engine/core/frame_loop.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "platform/core/logs.h"
#include "platform/network/game_server.h"
#include "standins/notifications.h"
#include "support/engine/gestures.h"
#include "support/platform/game_server_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Permission = NotificationCenter::Permission;

class PushNotificationsTest : public GameServerTest {
 protected:
  static IPushNotifications& Push() { return SDK::PushNotifications(); }
  static PushStandIn& Plugin() { return Slot<PushStandIn>(); }
  static NotificationCenterStandIn& Center() { return Slot<NotificationCenterStandIn>(); }

  void StartPush() {
    Logs::SetLogLevel(LogLevel::Verbose);
    Plugin().token = "secret-1";
    // Connected before the start, since a notification that opened the app is reported during it.
    Push().OnPushNotificationOpened.Connect(*this, Noting("opened"));
    Push().OnPushNotificationReceived.Connect(*this, Noting("received"));
    PushNotificationsConfig::OverrideServerUrl(server.Address());
    SDK::Hooks().StartPushNotifications = [] { Push().Init(); };
    Start();
  }

  void Allow() {
    NotificationCenterStandIn::SetPermission(Permission::Allowed);
    EXPECT_TRUE(Push().AskForPermissionsAsync().Result());
    RunFrames(2);
  }

  static void LeaveAndReturn() {
    Slot<FrameLoop>().SetFocused(false);
    EXPECT_FALSE(Plugin().appHasFocus);
    Slot<FrameLoop>().SetFocused(true);
  }

  void ChangeInTheSettings(Permission permission) {
    NotificationCenterStandIn::SetPermission(permission);
    LeaveAndReturn();
    RunFrames(2);
  }

  std::vector<std::string> Submissions() const {
    std::vector<std::string> pairs;
    for (const Json& body : server.Bodies(FakeGameServer::kPushTokens)) {
      // A null token is noted as "null", so that it differs from an empty one, which leaves just
      // the space and the level.
      pairs.push_back(FromJson<std::optional<std::string>>(body.at("push_token")).value_or("null") + ' ' +
                      body.at("permission_level").get<std::string>());
    }
    return pairs;
  }

  std::vector<std::string> heard_;

 private:
  std::function<void(const NotificationData&)> Noting(std::string what) {
    return [this, what](const NotificationData& data) {
      heard_.push_back(fmt::format("{} {} {}", what, data.NotificationId.value_or("-"), PrintJson(data.Payload)));
    };
  }
};

TEST_F(PushNotificationsTest, TheTokenReachesTheServerAndNeverTheLog) {
  StartPush();
  const Json expected{{"app_id", "zentile"},
                      {"install_id", SDK::GameServer().InstallId()},
                      {"push_token", "secret-1"},
                      {"permission_level", "NotDetermined"},
                      {"os", Slot<Device>().operatingSystem},
                      {"build_variant", "default"}};
  EXPECT_THAT(server.Bodies(FakeGameServer::kPushTokens), ElementsAre(expected));
  EXPECT_EQ(Push().UserId(), SDK::GameServer().InstallId());
  EXPECT_TRUE(Logged("Send push token, token: ***, permission status: NotDetermined"));
  EXPECT_TRUE(Logged(R"("push_token":"***")"));
  EXPECT_FALSE(Logged("secret-1"));

  Restart();
  // Read before the new run has started the service, so it can come only from storage.
  EXPECT_EQ(Push().PushToken(), "secret-1");
}

TEST_F(PushNotificationsTest, EachNewPairOfTokenAndPermissionIsSubmittedOnceEvenIfThatFails) {
  server.Always(FakeGameServer::kPushTokens, {.status = 500});
  StartPush();
  const Task<bool> asked = Push().AskForPermissionsAsync();
  RunFor(0.5s);
  gestures::Tap("allow");
  EXPECT_TRUE(asked.Result());
  // Same token, same permission: this pair was sent already, even if the server refused it, so
  // nothing goes out.
  Plugin().DeliverToken("secret-1");
  ChangeInTheSettings(Permission::Allowed);
  ChangeInTheSettings(Permission::NotificationsBlockedForApp);
  // Held back while denied: the pair is still null and Denied. The new token goes out once
  // permission returns.
  Plugin().DeliverToken("secret-2");
  RunFrames(2);
  ChangeInTheSettings(Permission::Allowed);

  EXPECT_THAT(Submissions(),
              ElementsAre("secret-1 NotDetermined", "secret-1 Authorized", "null Denied", "secret-2 Authorized"));
  EXPECT_EQ(events_.Count("PushNotification_Permission_Authorized"), 2);
  EXPECT_EQ(events_.Count("PushNotification_Permission_Denied"), 1);
}

TEST_F(PushNotificationsTest, OnlyAChangeMadeWhileTheAppWasClosedIsAnnouncedAtTheStart) {
  NotificationCenterStandIn::SetPermission(Permission::Allowed);
  StartPush();
  // The system already allows notifications, but the player has not been asked, so the status
  // stays undetermined until Allow().
  EXPECT_EQ(Push().PermissionStatus(), PermissionStatus::NotDetermined);
  Allow();
  Restart();
  StartPush();
  EXPECT_FALSE(events_.Count("PushNotification_Permission_Authorized"));

  NotificationCenterStandIn::SetPermission(Permission::DeniedDontAskAgain);
  Restart();
  StartPush();
  // The answer is there at once, with no prompt to tap, because the system will not ask again.
  EXPECT_FALSE(Push().AskForPermissionsAsync().Result());
  EXPECT_EQ(events_.Count("PushNotification_Permission_Denied"), 1);

  // A refused player's token stays on the device, at the start that notices the refusal and at every start after it.
  Restart();
  StartPush();
  RunFrames(2);
  // Submitting once holds within a run: the second start sends the authorized pair again, and the
  // last two starts each send null and Denied.
  EXPECT_THAT(Submissions(), ElementsAre("secret-1 NotDetermined", "secret-1 Authorized", "secret-1 Authorized",
                                         "null Denied", "null Denied"));
}

TEST_F(PushNotificationsTest, OutsideProductionTheTokenGoesToTheStagingAddress) {
  GameServerConfig game{.environment = ServerEnvironment::Development};
  SDK::GameServer().Init(game);
  PushTokenSender sender;
  // The production address cannot be reached, so an arriving token proves that the staging one was
  // used.
  sender.Init({.ProductionUrl = FakeServer::UnreachableAddress(), .StagingUrl = server.Address()});
  sender.SendPushToken("", PermissionStatus::NotDetermined);
  RunFrames(2);
  EXPECT_THAT(Submissions(), ElementsAre(" NotDetermined"));
}

TEST_F(PushNotificationsTest, AFailedTokenRequestIsRetriedThreeTimesEverLater) {
  Plugin().tokenFailures = 100;
  SDK::Init();
  Push().Init();
  std::vector<int> retriedAt;
  for (int second = 0; second < 40; ++second) {
    const int before = Plugin().tokenRequests;
    RunFor(1s);
    if (Plugin().tokenRequests > before) retriedAt.push_back(second);
  }
  // The waits grow by three seconds: 3, then 6 more to 9, then 9 more to 18. A fourth would fall
  // at 30, within the 40 s watched.
  EXPECT_THAT(retriedAt, ElementsAre(3, 9, 18));
}

TEST_F(PushNotificationsTest, FailuresThatOverlapAreRetriedThreeTimesInAll) {
  SDK::Init();
  Push().Init();
  for (int failure = 0; failure < 5; ++failure) {
    Slot<Plugins>().SendMessage(std::string(AndroidRemotePushNotifications::kReplyNode), "OnTokenFailedToReceive", "");
  }
  RunFor(20s);
  // One request at the start and three retries, though there were five failures; 20 s outlast the
  // last retry at 18.
  EXPECT_EQ(Plugin().tokenRequests, 1 + 3);
}

TEST_F(PushNotificationsTest, MessagesNeedThePermissionAndSurviveBeingMalformed) {
  StartPush();
  Plugin().DeliverMessage(R"({"message_id": "0"})");
  RunFrames();
  EXPECT_TRUE(Logged("Skipping OnPushNotificationReceived, permission status: NotDetermined"));

  Allow();
  // A good message, empty data, data of the wrong type and broken JSON. Each still raises the
  // signal; the last two log an error, and the last has no id, noted as "-".
  for (const char* message : {R"({"message_id": "1", "data": {"a": {"template_id": 7, "action": "daily"}}})",
                              R"({"message_id": "2", "data": {}})", R"({"message_id": "3", "data": {"a": 5}})", "{"}) {
    Plugin().DeliverMessage(message);
  }
  RunFrames();
  EXPECT_THAT(heard_, ElementsAre(R"(received 1 {"template_id":7,"action":"daily"})", "received 2 {}", "received 3 {}",
                                  "received - {}"));
  EXPECT_EQ(CountLogged("Failed to deserialize notification intent data"), 2);
  const auto logged = events_.Named("PushNotification_Received");
  // The action is delivered to subscribers but left out of the logged event.
  EXPECT_EQ(logged.at(0).Payload, (Payload{{"template_id", 7}}));
  EXPECT_EQ(logged.at(0).ScreenName, "Notification");
  EXPECT_EQ(logged.at(1).Payload, Payload::Empty());
}

TEST_F(PushNotificationsTest, ANotificationThatOpenedTheAppIsReportedOnceAndOnlyWithAnId) {
  Plugin().openingJson = R"({"message_id": "a"})";
  Center().opened = {.id = 4, .intentData = R"({"action": "daily"})"};
  StartPush();
  // Comes back with the same two notifications in place, which must not be reported again.
  LeaveAndReturn();
  // Without a message id this one is not reported; the local 5, which has an id but no data, is.
  Plugin().openingJson = R"({"data": {"a": {"action": "nameless"}}})";
  Center().opened = {.id = 5};
  LeaveAndReturn();
  // Passed on although the test has not given the permission, and with its unreadable data as an
  // empty payload.
  Center().Received.Raise({.id = 6, .intentData = "nonsense"});

  EXPECT_THAT(heard_, ElementsAre(R"(opened 4 {"action":"daily"})", "opened a {}", "opened 5 {}", "received 6 {}"));
  EXPECT_THAT(Center().cancelled.Take(), ElementsAre(4, 5));
  EXPECT_EQ(events_.Count("PushNotification_Opened"), 3);
}

TEST_F(PushNotificationsTest, TheShippedSettingsDecideWhatStarts) {
  Slot<Resources>().OverrideJson("PushNotificationsConfig", std::nullopt);
  StartPush();
  EXPECT_TRUE(Logged("Failed to initialize. Failed to load config"));
  // Without its settings nothing starts, not even the token request.
  EXPECT_EQ(Plugin().tokenRequests, 0);

  Restart();
  // Switches off just the local side: the token is still requested, while the opened notification
  // goes unreported.
  Slot<Resources>().OverrideJson("PushNotificationsConfig", R"({"HandleLocalNotifications": false})");
  Center().opened = {.id = 4};
  StartPush();
  EXPECT_EQ(Plugin().tokenRequests, 1);
  EXPECT_THAT(heard_, IsEmpty());
}

}  // namespace
}  // namespace zen
