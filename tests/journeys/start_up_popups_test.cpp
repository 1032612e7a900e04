/*
 * Runs the app three times against a fake server to check that start-up popups follow the order
 * the server sends, and that an answered popup stays away.
 */
#include "platform/core/data_regulations_manager.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "standins/consent_plugin.h"
#include "support/app/journey_test.h"
#include "support/platform/fake_game_server.h"

namespace zen {
namespace {

class StartUpPopupsTest : public JourneyTest {
 protected:
  void Prepare() override { PrefsEx::SetBool(ConsentStandIn::kRequiredKey, true); }

  void Answer(std::string_view button) {
    Play().Tap(button);
    Settle();
  }

  // Destroyed before the JourneyTest base, as members of a derived class are, so the test quits
  // the app itself while the server still stands.
  FakeGameServer server_;
};

TEST_F(StartUpPopupsTest, ComeInTheServersOrderAndTheirAnswersHold) {
  server_.AnswerInitWith(R"({"data_regulations": {"gdpr": true}, "settings": {"popups": {
      "order": ["Allow_Notifications", "GDPR", "Google_CMP"],
      "triggers": {"Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
                   "GDPR": {"conditions": [{"app_starts": [1, 2], "game_starts": [0]}]},
                   "Allow_Notifications": {"conditions": [{"app_starts": [1, 2], "game_starts": [0]}]}}}}})");
  options_.server = server_.Address();
  // The lobby is up before the server has answered, so the second run is the first to count.
  Play().Wait(8s);
  Restart();
  Play().Wait(8s);
  Answer("allow");
  EXPECT_EQ(TopScreen(), "LobbyGDPRPopup");
  Answer("accept");
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  Answer("refuse");

  // Index 2 is the third submission, and at() throws if there were fewer.
  const Json submitted = server_.Bodies(FakeGameServer::kPushTokens).at(2);
  EXPECT_EQ(submitted.at("permission_level"), "Authorized");
  EXPECT_TRUE(submitted.at("push_token").is_string());

  Restart();
  // The triggers of the first two popups also name app start 2, so only the stored answers keep
  // them away now. The refusal, given last, outweighs the earlier acceptance.
  Play().Wait(8s);
  EXPECT_FALSE(Shows("allow") || Shows("accept"));
  EXPECT_FALSE(SDK::DataRegulations().GDPRConsentStatus());
  Quit();
}

}  // namespace
}  // namespace zen
