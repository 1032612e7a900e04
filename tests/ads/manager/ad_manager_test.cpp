/*
 * These tests cover the life of the ad manager: its start, its replacement by a subclass, and what
 * it does before a provider exists. They also check how consent, banners, remote configuration and
 * lifetime counters pass through it. `BeginStart` leaves the manager in the middle of its start,
 * whereas `Start` is used where a provider is needed right away. Results are read from the fake
 * provider, the event log and the debug log.
 */
#include "ads/manager/ads_config.h"
#include "engine/system/preferences.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk_stats.h"
#include "support/platform/ads_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

class AdManagerTest : public AdsTest {};

// Counts impressions through an override, which shows that the manager calls its own virtual
// methods on an installed subclass.
class WatchingManager : public AdManager {
 public:
  void AdProvider_InterstitialAdShown(const AdInfo& adInfo) override {
    AdManager::AdProvider_InterstitialAdShown(adInfo);
    ++impressions;
  }

  int impressions = 0;
};

TEST_F(AdManagerTest, OnlyTheFirstStartWaitsForTheRemoteConfigurationAndAtMostTwentySeconds) {
  BeginStart();
  // Begins as true so that the false expected below proves two things: the handler ran, and the
  // flag was not yet set when it did.
  bool initializedAtEvent = true;
  Ads().InitializeCompleted.Connect(*this, [&] { initializedAtEvent = Ads().Initialized(); });
  RunFor(19s);
  EXPECT_FALSE(factory_->main);
  RunFor(1200ms);
  EXPECT_TRUE(Ads().Initialized());
  EXPECT_FALSE(initializedAtEvent);
  EXPECT_EQ(LastEntry("Ad_Manager_Initialized", "mediation"), "dummy");

  Restart();
  // The second run has its provider at once, without the wait of up to 20 seconds.
  BeginStart();
  EXPECT_TRUE(factory_->main);
}

TEST_F(AdManagerTest, AStartedManagerIsNeverReplacedAndItsOverridesAreCalled) {
  AdManager::Install<WatchingManager>();
  auto& installed = dynamic_cast<WatchingManager&>(Ads());
  BeginStart();
  // This call must change nothing. A fresh manager would not be started, and `installed` would
  // refer to an object that is gone.
  AdManager::Install<WatchingManager>();
  ASSERT_TRUE(Ads().Started());

  // Outlasts the 20 seconds for which a first start may wait for the remote configuration.
  RunFor(21s);
  Main().Load();
  ShowInterstitial();
  Main().Close();
  EXPECT_EQ(installed.impressions, 1);
}

TEST_F(AdManagerTest, ASecondInitKeepsTheProviderAndItsAds) {
  Start();
  Main().Load();
  // A second provider would come without the ad loaded above, so the cached ad shows that the
  // first was kept.
  Ads().Init();
  RunFor(21s);
  EXPECT_EQ(events_.Count("Ad_Manager_Initialized"), 1);
  EXPECT_TRUE(Ads().HasCachedInterstitial());
}

TEST_F(AdManagerTest, BeforeThereIsAProviderShowsFailAndEverythingElseDoesNothing) {
  BeginStart();
  Ads().SetDebugLogsEnabled(true);
  Ads().RequestInterstitial();
  Ads().RequestRewardedVideo();
  Ads().UpdateGDPRConsentStatus(true);
  Ads().ShowMediationDebugger();
  EXPECT_FALSE(Ads().InterstitialAdsAvailable() || Ads().RewardedVideoAdsAvailable());

  EXPECT_FALSE(ShowInterstitial().WasShown);
  EXPECT_FALSE(Ads().ShowRewardedVideo("hint").Task.Result());
  // The refused interstitial still runs its callback and counts as a show call. The missing
  // provider is a null `mediation` in the event and an empty text in the debug log.
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(Ads().InterstitialShowCount, 1);
  EXPECT_EQ(CountLogged("failed. Reason: Not initialized"), 2);
  EXPECT_EQ(LastEntry("Ad_Call_Fail_NotInitialized_Interstitial", "mediation"), nullptr);
  EXPECT_TRUE(Logged(R"( LogEvent "Ad_Call_Rewarded" { count=1, placement=hint, funnel_id=, mediation=, )"));
}

TEST_F(AdManagerTest, TheDebugLogWritesFlagsAndNumbersAsTheOtherLinesDo) {
  Ads().SetDebugLogsEnabled(true);
  Start(R"({"max_interstitials": [{"android_adunit_id": "high", "cpm_floor": 2}]})");
  EXPECT_TRUE(Logged(R"(LogEvent "Ad_Request_Interstitial" { count=1, adunit=high, )"));
  EXPECT_TRUE(Logged(", cpm_floor=2, mediation=dummy, "));
  EXPECT_TRUE(Logged("memory_is_low=False,  }"));
}

TEST_F(AdManagerTest, EveryConsentDecisionReachesTheProviderAndTheFirstCountsToTheStart) {
  SDK::DataRegulations().SetGDPRConsentStatus(true);
  // The provider takes two seconds over the consent, and the logged start time, in milliseconds,
  // must include them.
  factory_->consentTakes = 2s;
  Start();
  SDK::DataRegulations().SetGDPRConsentStatus(false);
  EXPECT_THAT(Main().consents, ElementsAre(true, false));
  EXPECT_GE(std::get<double>(LastEntry("Ad_Manager_Initialized", "time").Get()), 2000);
}

TEST_F(AdManagerTest, ABannerAskedForDuringTheStartIsShownWhereTheConfigurationSays) {
  // Asked for before there is a provider, the banner is remembered until the start is over; the
  // configured position then wins over the one passed here.
  Ads().ShowBanner(BannerPosition::Top);
  Start(R"({"enable_banners": true, "banner_position": "bottom", "banner_cpm_floor": 0.5})");
  EXPECT_EQ(Main().banner, BannerPosition::Bottom);

  Main().BannerAdLoaded.Raise({"strip", "net", "art", 0.25});
  EXPECT_EQ(LastEntry("Ad_Impression_Banner", "cpm_floor"), 0.5f);
  EXPECT_EQ(LastEntry("Ad_Impression_Banner", "revenue"), Decimal::Parse("0.25"));
  // Banner impressions are logged but left out of the lifetime count.
  EXPECT_EQ(Ads().ImpressionLifetimeCount(), 0);
  Ads().HideBanner();
  EXPECT_FALSE(Main().banner);
}

TEST_F(AdManagerTest, ARemoteUpdateWipesWhatTheAppWroteIntoTheConfiguration) {
  Start();
  Ads().Config().EnableBanners = true;
  // Even an empty update rebuilds the configuration, so the flag set by hand is back to its
  // default.
  FetchRemote("{}");
  Ads().ShowBanner();
  EXPECT_FALSE(Main().banner);
  EXPECT_TRUE(Logged("Banners are disabled by controller"));
}

TEST_F(AdManagerTest, ImpressionsLogTheirMilestones) {
  SetRemote(R"({"analytics_milestones": {"Ad_Impression_Interstitial": [2], "Ad_Impression_Rewarded": [1]}})");
  Start();
  for (int round = 0; round < 5; ++round) {
    Main().Load();
    ShowInterstitial();
    Main().Close();
    Main().DebugLoadRewardedVideo();
    Ads().ShowRewardedVideo("hint");
    Main().CloseVideo(true);
  }
  std::vector<std::string> milestones = events_.Names();
  // Milestone names are those that end in a digit. Each round adds two impressions, so the fifth
  // of all is the interstitial of round three and the tenth is the video of round five.
  std::erase_if(milestones, [](const auto& name) { return !name.starts_with("Ad_") || !std::isdigit(name.back()); });
  EXPECT_THAT(milestones, ElementsAre("Ad_Impression_Interstitial2", "Ad_Impression5", "Ad_Impression_Rewarded5",
                                      "Ad_Impression10"));
}

TEST_F(AdManagerTest, AnUpdateFromABuildWithoutCountersStartsThemAtAThousand) {
  // A stored version without any counters marks an update. The sum is 2000 because interstitials
  // and videos each start at 1000.
  Slot<Preferences>().SetString(SDKStats::AppVersionPrefsKey, "0.0.0.1");
  Start();
  EXPECT_EQ(Ads().ImpressionLifetimeCount(), 2000);
}

}  // namespace
}  // namespace zen
