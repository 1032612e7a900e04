/*
 * Checks the call that registers an install or a later start with the game server, and what hangs
 * on it: the token, the remote settings, retries, forced updates and calls held back until it
 * succeeds. Answers are queued on a fake server before the client starts; then time is run forward
 * and the requests, events and log are inspected. Once gives an answer for a single request, after
 * which the usual answer applies again. InitCallTask is done when a call has succeeded, and a
 * repeated call makes it pending again.
 */
#include "platform/network/game_server.h"

#include "engine/core/frame_loop.h"
#include "engine/system/device.h"
#include "engine/system/plugins.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "engine/system/web_requests.h"
#include "platform/analytics/analytics.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/set_app_id_plugin.h"
#include "platform/remoteconfig/remote_config.h"
#include "standins/device_plugins.h"
#include "support/engine/disk_faults.h"
#include "support/platform/game_server_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Server = FakeGameServer;

// Collects the codes that the client reports as final failures. Start connects the signal before
// the client starts, so a refusal during the start itself is not lost.
struct InitCallTest : GameServerTest {
  static GameServer& Client() { return SDK::GameServer(); }

  void Start() {
    Client().InitCallFailed.Connect(*this, [this](std::int64_t code) { failures.push_back(code); });
    GameServerTest::Start();
  }

  std::vector<std::int64_t> failures;
};

TEST_F(InitCallTest, AnInstallThenALaterRunThenOneOffline) {
  server.AnswerInitWith(R"({"settings": {"level": {"first": 7}}})");
  Start();
  // The run is long enough for the follow-up request and the event batches to be sent as well.
  RunFor(40s);
  const Json install = server.Bodies(Server::kInstallInit).at(0);
  EXPECT_EQ(install.at("app_id"), "zentile");
  EXPECT_EQ(install.at("install_id"), Client().InstallId());
  EXPECT_EQ(install.at("external_id"), Client().ExternalId());
  EXPECT_EQ(install.at("installed_at"), "2026-03-15T10:00:00.0000000Z");
  // An install has no token yet and names the app; a later run sends the token in place of the app
  // id.
  EXPECT_FALSE(install.contains("token"));
  EXPECT_EQ(SDK::RemoteConfig().GetInt("level/first"), 7);
  EXPECT_THAT(server.Bodies(Server::kUnconsumed), ElementsAre(Json{{"token", Server::kToken}}));
  std::string delivered;
  // The bodies are joined because the event may be in any of the batches.
  for (const auto& batch : server.Requests(Server::kEvents)) delivered += batch.body;
  EXPECT_THAT(delivered, HasSubstr("Install_Init_Call_Completed"));

  Restart();
  server.AnswerInitWith(R"({"token": "another", "settings": {"level": {"first": 8}}})");
  Start();
  const Json later = server.Bodies(Server::kInit).at(0);
  EXPECT_EQ(later.at("token"), Server::kToken);
  EXPECT_FALSE(later.contains("app_id"));
  // The token from the install stays in use even though the later answer offers another one.
  EXPECT_EQ(Client().Token(), Server::kToken);
  EXPECT_EQ(install.at("install_id"), Client().InstallId());
  EXPECT_EQ(server.Requests(Server::kInstallInit).size(), 1u);

  Restart();
  GameServerConfig::OverrideServerUrl(FakeServer::UnreachableAddress());
  SDK::Init();
  RunFor(30s);
  // Offline the call stays open, yet the setting is 8: the settings of the last good answer were
  // stored and are used meanwhile.
  EXPECT_FALSE(Client().InitCallTask().IsDone());
  EXPECT_EQ(SDK::RemoteConfig().GetInt("level/first"), 8);
}

TEST_F(InitCallTest, TheRequestDescribesTheDevice) {
  Slot<Clock>().SetUtcOffset(5h + 30min);
  Slot<Device>().display = {.width = 540, .height = 960, .dpi = 240};
  // The attribute is set before the start so that the first request already carries it.
  Client().SetCustomAttribute("key", "value");
  Start();
  const Json request = server.Bodies(Server::kInstallInit).at(0);
  // The exact count catches a field that is added or dropped unnoticed.
  EXPECT_EQ(request.size(), 20u);
  EXPECT_EQ(request.at("utc_offset"), "05:30:00");
  EXPECT_EQ(request.at("idfa"), IDFAHelper::ZeroIDFA);
  EXPECT_EQ(request.at("session_id"), 1);
  // The density is printed with a decimal point even when it is whole.
  EXPECT_EQ(PrintJson(request.at("screen")), R"({"width":540,"height":960,"dpi":240.0})");
  EXPECT_EQ(request.at("custom_attributes"), (Json{{"key", "value"}}));

  Slot<Clock>().SetUtcOffset(-5h);
  // Refreshing the advertising id triggers another call. The offset is worked out anew for it; a
  // minus sign is written, a plus sign is not.
  IDFAHelper::ForceRefresh();
  RunFor(3s);
  EXPECT_EQ(server.Bodies(Server::kInit).at(0).at("utc_offset"), "-05:00:00");
}

TEST_F(InitCallTest, TheAnswerKeepsItsSectionsForHandlersEarlyAndLate) {
  server.AnswerInitWith(
      R"({"data_regulations": {"gdpr": true}, "configs": {"a": {"url": "u"}, "b": null}, "extra": [1, 2]})");
  std::vector<std::string> calls;
  // The first handler must run before the task is done, so that its work is finished when others
  // waiting for the task go on. An empty entry would show the wrong order.
  Client().RegisterInitCallHandler(*this,
                                   [&](auto&) { calls.push_back(Client().InitCallTask().IsDone() ? "" : "early"); });
  Start();
  // After the answer has arrived, a new handler is called straight away with the stored answer.
  // Its exception must not reach the code that registers it.
  Client().RegisterInitCallHandler(*this, [&](auto&) {
    calls.push_back("late");
    throw std::runtime_error("not passed on");
  });
  EXPECT_THAT(calls, ElementsAre("early", "late"));

  const InitCallResponse answer = Client().InitCallTask().Result();
  EXPECT_TRUE(answer.DataRegulations.value().GDPR);
  EXPECT_EQ(answer.ConfigUrl("a"), "u");
  // A config that is null has no URL and must not make the answer unreadable. A missing section
  // gives the type's default value, here 0.
  EXPECT_EQ(answer.ConfigUrl("b"), std::nullopt);
  EXPECT_THAT(answer.GetCustomSection<std::vector<int>>("extra"), ElementsAre(1, 2));
  EXPECT_EQ(answer.GetCustomSection<int>("absent"), 0);
}

TEST_F(InitCallTest, ARejectedTokenLeadsToANewInstallCall) {
  // The stored token makes the client take the call for known installs. It has to be stored before
  // the start.
  Slot<Preferences>().SetString("VNT_GameServer_Token", "stale");
  server.Always(Server::kInit, Server::Refusal(2020));
  Start();
  // The refusal has already cleared the token, so the retry after 10 s is an install call and
  // brings a new one.
  EXPECT_EQ(Client().Token(), "");
  EXPECT_TRUE(Logged("[VNTSDK][GameServer] /api/init failed. Code 2020 \"refused\""));
  EXPECT_EQ(events_.Last("Init_Call_Completed").Payload.At("error"), 2020);
  RunFor(10s);
  EXPECT_EQ(Client().Token(), Server::kToken);
}

TEST_F(InitCallTest, ARequiredUpdateHoldsForThatVersionUntilACallSucceeds) {
  server.Once(Server::kInstallInit, Server::Refusal(3001));
  Start();
  // This call is made while the first one has failed; it is held back and must neither fail nor
  // reach the server.
  const auto waiting = Client().Call<GameServerEmptyResponse>("/rewards/consume", GameServerRequest{});
  RunFor(130s);
  PauseFor(10min);
  RunFor(2s);
  EXPECT_THAT(failures, ElementsAre(3001));
  // Neither 130 s of running nor coming back after ten minutes causes a retry, since the same app
  // version would be refused again.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(Client().ShowForceUpdatePopup());
  // exchange puts the new version in place and keeps the refused one for restoring. The popup is
  // tied to the refused version, so an updated app doesn't show it.
  const std::string refused = std::exchange(Slot<Device>().appVersion, "9.0");
  EXPECT_FALSE(Client().ShowForceUpdatePopup());
  Slot<Device>().appVersion = refused;

  Client().ForceReinit();
  RunFor(2s);
  EXPECT_FALSE(Client().ShowForceUpdatePopup());
  // Success clears the requirement and lets the held call go out.
  EXPECT_TRUE(waiting.Result().IsSuccessful());
}

TEST_F(InitCallTest, ABanOrAThirdRefusalEndsTheAttempts) {
  // Codes 1 and 2000 are retried after 10 and 20 s. The third refusal, 3001, ends the attempts and
  // is reported, but it raises no update popup here.
  for (const int code : {1, 2000, 3001, 3002}) server.Once(Server::kInstallInit, Server::Refusal(code));
  Start();
  RunFor(100s);
  EXPECT_THAT(failures, ElementsAre(3001));
  EXPECT_FALSE(Client().ShowForceUpdatePopup());
  EXPECT_EQ(CountLogged("/api/install_init failed. Code"), 2);
  EXPECT_EQ(CountLogged("/api/init failed for more than three times. No more retries"), 1);

  Client().ForceReinit();
  RunFor(30s);
  EXPECT_THAT(failures, ElementsAre(3001, 3002));
  // Three requests from the first round and one from the second: 3002 ends the attempts at its
  // first appearance.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(InitCallTest, EveryOtherFailureIsRetriedAfterGrowingWaits) {
  const ServerAnswer bad[] = {
      {.status = 500}, ServerAnswer::Garbage(),         ServerAnswer::Dropped(), {.status = 422, .body = "unreadable"},
      {.status = 404}, {.body = R"({"settings": []})"}, {.body = "null"}};
  // Thirteen failures go through the seven kinds almost twice. Unlike refusals with a readable
  // code, they have no limit of three and are not reported as final.
  for (int index = 0; index < 13; ++index) server.Once(Server::kInstallInit, bad[index % std::size(bad)]);
  Start();
  // The wait grows by 10 s per attempt up to 120 s, so the twelfth and the thirteenth are equal.
  for (const int wait : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 120}) {
    ExpectNextRequestAfter(Server::kInstallInit, Seconds(wait));
  }
  EXPECT_TRUE(Client().InitCallTask().IsDone());
  EXPECT_TRUE(failures.empty());
  const auto attempts = events_.Named("Install_Init_Call_Completed");
  EXPECT_EQ(attempts.at(0).Payload.At("http_code"), 500);
  // The fourteenth attempt is the one that succeeds, and its event carries the count.
  EXPECT_EQ(attempts.back().Payload.At("count"), 14);
}

TEST_F(InitCallTest, AFailingPlugInOnlyCostsAnAttemptAndItsWaitCanBeCutShort) {
  Slot<Plugins>().Register(SetAppIdPlugin::kClassName, "getSetAppId",
                           [](const PluginCall&) -> Json { throw std::runtime_error("The plug-in failed"); });
  Start();
  // The plug-in fails before a request is built, so the attempt ends without reaching the server.
  EXPECT_TRUE(server.Requests().empty());
  InstallDevicePlugins();
  // The pending wait of 10 s is skipped; 0.2 s would not be enough otherwise.
  Client().ForceRetryInit();
  RunFor(0.2s);
  EXPECT_TRUE(Client().InitCallTask().IsDone());
}

TEST_F(InitCallTest, AServerThatNeverAnswersFailsTheAttemptAfterAMinuteAndTheRetryFollows) {
  server.Once(Server::kInstallInit, ServerAnswer::Never());
  Start();
  RunFor(58s);
  // At 58 s the request is still open, at 60 s it is dropped, and the retry follows after the
  // usual first wait of 10 s.
  EXPECT_EQ(Slot<WebRequests>().CountInFlight(), 1u) << "a slow answer is waited for";
  RunFor(2s);
  EXPECT_EQ(Slot<WebRequests>().CountInFlight(), 0u);
  EXPECT_FALSE(Client().InitCallTask().IsDone());

  RunFor(10s);
  EXPECT_EQ(server.Requests(Server::kInstallInit).size(), 2u);
  EXPECT_TRUE(Client().InitCallTask().IsDone());
  // Without an answer there is no status, which is reported as 0.
  EXPECT_EQ(events_.Named("Install_Init_Call_Completed").at(0).Payload.At("http_code"), 0);
}

TEST_F(InitCallTest, AFullDiskDoesNotHoldUpTheCall) {
  server.AnswerInitWith(R"({"settings": {"a": 1}})");
  // The answer can't be stored, but its settings must still apply to this run.
  Slot<Files>().Intercept(FullDisk());
  Start();
  EXPECT_TRUE(Client().InitCallTask().IsDone());
  EXPECT_EQ(SDK::RemoteConfig().GetInt("a"), 1);
}

TEST_F(InitCallTest, ComingBackTwoMinutesAfterTheLastSuccessRepeatsTheCall) {
  Start();
  // 116 s away and 2 s of running stay below the two minutes. Three more seconds away pass the
  // limit, and the call is repeated.
  PauseFor(116s);
  RunFor(2s);
  EXPECT_TRUE(server.Requests(Server::kInit).empty());
  PauseFor(3s);
  RunFor(1.2s);
  EXPECT_EQ(server.Requests(Server::kInit).size(), 1u);

  // Losing focus counts like a pause. The failed repeat leaves the task pending, although an
  // earlier call had succeeded.
  Slot<FrameLoop>().SetFocused(false);
  Slot<Clock>().Skip(121s);
  Slot<FrameLoop>().SetFocused(true);
  server.Once(Server::kInit, {.status = 500});
  RunFor(1.2s);
  EXPECT_EQ(server.Requests(Server::kInit).size(), 2u);
  EXPECT_FALSE(Client().InitCallTask().IsDone());
}

TEST_F(InitCallTest, SettingsThatNameNoAppOrNoServerStartNothing) {
  SDK::Init();
  EXPECT_EQ(CountLogged("[VNTSDK][GameServer] Failed to initialize. Invalid server url \"\"\nPlease go to"), 1);
  Client().Init(GameServerConfig{});
  EXPECT_TRUE(Logged("AppId is not set"));
  Slot<Resources>().OverrideJson("GameServerConfig", std::nullopt);
  Client().Init();
  EXPECT_TRUE(Logged("Failed to load config"));
  RunFor(2s);
  // None of the three attempts gets as far as creating the HTTP client.
  EXPECT_EQ(Client().HttpClient(), nullptr);
}

TEST_F(InitCallTest, APreferenceOverridesTheEnvironment) {
  const GameServerConfig config{.appId = "app", .developmentEnvironment = {{"own", "http://dev.test"}}};
  EXPECT_EQ(config.AppId(), "app");
  // With 2 both the app id and the address come from the development entry. The same object
  // answers differently after the change, so the preference is read on each call.
  Slot<Preferences>().SetInt("VNT_GameServer_EnvironmentOverride", 2);
  EXPECT_EQ(config.AppId() + " " + config.ServerUrl(), "own http://dev.test");
  Slot<Preferences>().SetInt("VNT_GameServer_EnvironmentOverride", 7);
  // An unknown number selects no environment: the general app id remains and there is no address.
  EXPECT_EQ(config.AppId() + " " + config.ServerUrl(), "app ");
}

}  // namespace
}  // namespace zen
