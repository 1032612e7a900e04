/*
 * Pins how the default factory picks a provider: the name in the preferences, else the remote one,
 * else "max". The last test runs the dummy provider under the ad manager and steers it by its
 * debug calls.
 */
#include "ads/providers/ad_provider_factory.h"

#include "engine/system/preferences.h"
#include "support/platform/ads_test.h"

namespace zen {
namespace {

class AdProviderFactoryTest : public PlatformTest {
 protected:
  static std::string Chosen() { return DefaultAdProviderFactory().Create()->Name(); }
};

TEST_F(AdProviderFactoryTest, ThePreferenceWinsOverTheRemoteNameAndAnUnknownOneFallsBack) {
  SetRemote(R"({"ads_mediation": "other"})");
  Chosen();
  EXPECT_TRUE(Logged(R"(Unknown AdProvider name "other". Falling back to "max")"));
  Slot<Preferences>().SetString(DefaultAdProviderFactory::AdProviderNameOverridePrefsKey, "dummy");
  EXPECT_EQ(Chosen(), "dummy");
  // Covers both creations: with the override in place the unknown remote name gives no second
  // warning.
  EXPECT_EQ(CountLogged("Unknown AdProvider"), 1);
}

TEST_F(AdProviderFactoryTest, AFactoryThatRegistersMoreStillFallsBackToMax) {
  struct WithMore final : DefaultAdProviderFactory {
    void RegisterAdProviders() override {
      DefaultAdProviderFactory::RegisterAdProviders();
      // Registered last, to show that the fallback goes by name and not by position.
      Register("more", [] { return std::make_unique<DummyAdProvider>(); });
    }
  };
  SetRemote(R"({"ads_mediation": "other"})");
  EXPECT_EQ(WithMore().Create()->Name(), "max");
}

TEST_F(AdProviderFactoryTest, TheDummyEndsAShowInsideTheCallAndFailsOnlyOnce) {
  SetRemote(R"({"ads_mediation": "dummy", "ads_interstitial_enabled": true})");
  AdManager::InstallHooks();
  SDK::Init();
  FetchRemote("{}");
  RunFor(100ms);
  DummyAdProvider& dummy = *DummyAdProvider::Instance();
  dummy.DebugFailedToDisplayInterstitial();
  for (int show = 0; show < 2; ++show) {
    EXPECT_TRUE(dummy.RequestInterstitialReceived("dummy_interstitial"));
    // Asking takes the request back, so a second ask finds none.
    EXPECT_FALSE(dummy.RequestInterstitialReceived("dummy_interstitial"));
    dummy.DebugLoadInterstitial();
    dummy.DebugInvokeInterstitialAdClickedDuringShow();
    // No frame runs before Result(), since the dummy ends the show inside the call. The first show
    // fails and the second is displayed, yet both give true.
    EXPECT_TRUE(SDK::Ads().ShowInterstitial("game").Task.Result());
  }
  for (const char* name : {"Ad_FailedToDisplay_Interstitial", "Ad_Impression_Interstitial", "Ad_Click_Interstitial"}) {
    EXPECT_EQ(events_.Count(name), 1) << name;
  }
}

}  // namespace
}  // namespace zen
