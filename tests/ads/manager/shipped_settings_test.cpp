/*
 * Starts the whole SDK without a server to pin which ad formats the shipped settings turn on, and
 * that the example in the docs turns on the other two.
 */
#include "ads/manager/ad_manager.h"
#include "support/engine/gestures.h"
#include "support/engine/project_file.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

/// The real providers over their stand-ins, on a first run without a server.
class ShippedAdSettingsTest : public PlatformTest {
 protected:
  static void StartOffline() {
    AdManager::InstallHooks();
    SDK::Init();
    SDK::Ads().ShowBanner();
    // Outlasts the longest wait for mediation, so the providers are up before an ad is asked for.
    RunFor(AdManager::MediationInitMaxDelay + 2s);
  }
  static bool WatchOut(const AdShowResult& show) {
    // A rewarded video must have run its course before the tap, or the show would end without its
    // reward.
    RunFor(3500ms);
    gestures::Tap("close");
    RunFor(1s);
    return show.Task.Result();
  }
};

TEST_F(ShippedAdSettingsTest, OnlyRewardedVideosAreOn) {
  StartOffline();
  EXPECT_TRUE(WatchOut(SDK::Ads().ShowRewardedVideo("hint")));
  EXPECT_TRUE(SDK::Ads().HasCachedRewardedVideo());
  EXPECT_FALSE(SDK::Ads().ShowInterstitial("game").WasShown);
  EXPECT_EQ(events_.Count("Ad_Impression_Banner"), 0);
}

TEST_F(ShippedAdSettingsTest, TheExampleTurnsOnInterstitialsAndTheBanner) {
  SetRemote(ReadProjectFile("docs/examples/ads-on.json"));
  StartOffline();
  EXPECT_TRUE(WatchOut(SDK::Ads().ShowInterstitial("game")));
  EXPECT_EQ(events_.Count("Ad_Impression_Banner"), 1);
}

}  // namespace
}  // namespace zen
