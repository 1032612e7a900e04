/*
 * Checks when the ads manager counts as initialized, why it refuses an ad, how it outlives a scene
 * and when it asks for consent, mostly through its log and return values. Open replaces the
 * settings resource before it builds a scene, because the manager takes its settings from there as
 * it starts. Each new scene brings a fresh save registry and one more manager, and the tests reach
 * the one in charge through Instance().
 */
#include "games/levelpack/rolling_balls/mobile_ads_manager.h"

#include <gtest/gtest.h>

#include "engine/system/resources.h"
#include "games/levelpack/kit/kit_scene.h"
#include "support/engine/fake_server.h"

namespace zen::rolling_balls {
namespace {

using levelpack::KitPolicy;

class RollingAdsTest : public levelpack::KitSceneTest {
 protected:
  /// The settings before anything reads them, and a scene of the registry and the manager.
  void Open(std::string_view settings) {
    Slot<Resources>().OverrideJson("MobileAdsSettings", std::string(settings));
    NewScene();
  }

  /// As a scene change does: the registry of the old scene goes, and the new scene brings its own and a manager.
  MobileAdsManager& NewScene() {
    // The reference is null on the first call, when there is no scene of ours to unload.
    if (managers_) UnloadScene();
    managers_ = Scene().AddChild("managers");
    // The pointer belongs to the scene just built, so it has to be taken anew each time.
    saves_ = &managers_->Add<levelpack::SaveManager>(KitPolicy::RollingBalls());
    managers_->AddChild("MobileAdsManager").Add<MobileAdsManager>();
    // Instance() is dereferenced next, so the manager has to be up within these frames.
    RunFrames(2);
    return *MobileAdsManager::Instance();
  }

  Ref<Node> managers_;
  levelpack::SaveManager* saves_ = nullptr;
};

constexpr char kInterstitials[] =
    R"({"adsEnabled": true, "consentSetting": 2, "androidSettings": {"interstitialNetworkId": "AdMob"}})";

TEST_F(RollingAdsTest, WithAdsOffNothingIsShownOrSaid) {
  Open(R"({"adsEnabled": false})");
  EXPECT_TRUE(Logged("Ads are not enabled in settings"));
  // Drops the startup messages, so that the last check sees only what the show call logs.
  log_.clear();
  bool closed = false;
  EXPECT_FALSE(MobileAdsManager::Instance()->ShowInterstitialAd([&] { closed = true; }));
  EXPECT_FALSE(closed);
  EXPECT_FALSE(Logged("interstitial"));
}

TEST_F(RollingAdsTest, AnInterstitialWithConsentIsRefusedByItsHandlerAndNeverCompletes) {
  Open(kInterstitials);
  MobileAdsManager& ads = *MobileAdsManager::Instance();
  EXPECT_TRUE(Logged("Consent is required and has not been given"));
  // 5 is neither 0 nor 1, so it is refused and the status stays Unknown.
  ads.SetConsentStatus(5);
  EXPECT_TRUE(Logged("Invalid constent status: 5. Must be either 0 (non-personalized) or 1 (personalized)"));
  EXPECT_EQ(ads.ConsentStatus(), ConsentType::Unknown);
  ads.SetConsentStatus(1);
  ASSERT_TRUE(ads.IsInitialized());
  EXPECT_TRUE(Logged("AdMob has not been setup in Mobile Ads Settings"));
  bool closed = false;
  EXPECT_FALSE(ads.ShowInterstitialAd([&] { closed = true; }));
  EXPECT_TRUE(Logged("[AdMob] Showing interstitial ad"));
  EXPECT_TRUE(Logged("Cannot show interstitial ad, network handler has not been initialized"));
  EXPECT_FALSE(ads.ShowRewardAd());
  EXPECT_TRUE(Logged("Reward ads are not enabled"));
  // Gives a late callback time to arrive before its absence is checked.
  RunFrames(10);
  EXPECT_FALSE(closed);
}

TEST_F(RollingAdsTest, TheManagerThatLivesOnIsSavedByEachNewScenesRegistry) {
  Open(kInterstitials);
  MobileAdsManager& first = *MobileAdsManager::Instance();
  MobileAdsManager& second = NewScene();
  // The same address means that the first manager stayed and the added one gave way.
  EXPECT_EQ(&second, &first);
  first.SetConsentStatus(1);
  EXPECT_TRUE(Logged("There is already an instance of MobileAdsManager in the scene"));
  saves_->Save();
  const Json document = ParseJson(StoredText(KitPolicy::RollingBalls()));
  // saves_ is the second scene's registry, so this entry shows that the surviving manager signed
  // up with it.
  EXPECT_EQ(document.at("mobile_ads_manager"), Json({{"consent_status", 1}}));
}

TEST_F(RollingAdsTest, TheRegionCheckDecidesWhetherConsentIsNeeded) {
  FakeServer server;
  struct Case {
    ServerAnswer answer;
    UserLocation location;
    bool consentNeeded;
  };
  // An answer without the key and a failed request both leave the location Unknown, which counts
  // as needing consent.
  for (const Case& each : {Case{{.body = R"({"is_request_in_eea_or_unknown": false})"}, UserLocation::NotInEEA, false},
                           Case{{.body = R"({"is_request_in_eea_or_unknown": true})"}, UserLocation::InEEA, true},
                           Case{{.body = R"({"other": 1})"}, UserLocation::Unknown, true},
                           Case{{.status = 500}, UserLocation::Unknown, true}}) {
    // The answer is queued before Open, as the manager asks for it while starting.
    server.Once("/region", each.answer);
    Restart();
    // Keeps NewScene from unloading a scene that the restart has already ended.
    managers_ = nullptr;
    Open(fmt::format(R"({{"adsEnabled": true, "consentSetting": 1, "regionCheckUrl": "{}"}})",
                     server.Address("/region")));
    RunFrames(5);
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    EXPECT_EQ(ads.GetUserLocation(), each.location) << each.answer.body;
    EXPECT_EQ(ads.RequireUserConsent(), each.consentNeeded) << each.answer.body;
  }
}

}  // namespace
}  // namespace zen::rolling_balls
