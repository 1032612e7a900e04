/*
 * These tests follow the requests for ads: which unit is asked for, at what floor, and how long
 * the manager waits after a failure. `Main()` and `PostBid()` are the two fake providers; a test
 * ends a request by hand with `Load` or `FailToLoad` and then reads the recorded `requests` and
 * `floors`. Time moves only when a test runs or pauses it, so waits can be checked to a fraction
 * of a second.
 */
#include "support/platform/ads_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class AdLoadingTest : public AdsTest {};

TEST_F(AdLoadingTest, TheWaterfallTriesConfiguredUnitsInOrderThenAsksForAPostBid) {
  // The entry without a unit id and the null entry are skipped, so `low` follows `high`. The ad
  // then loads with a revenue of 0.004, which is 4 per thousand, and 4 * 1.5 gives the post-bid
  // floor of 6.
  Start(R"({"max_interstitials": [{"android_adunit_id": "high", "cpm_floor": 9}, {"tag": "unset"}, null,
                                  {"android_adunit_id": "low", "tag": "last"}],
            "postbid": {"google_android_id": "extra", "cpm_multiplier": 1.5}})");
  const PayloadValue slot = LastEntry("Ad_Request_Interstitial", "request_slot_id");
  EXPECT_EQ(LastEntry("Ad_Request_Interstitial", "funnel_id"), 1);
  Main().FailToLoad();
  EXPECT_EQ(LastEntry("Ad_Request_FailedToLoad_Interstitial", "error"), "no fill");
  Main().Load(0.004);

  EXPECT_THAT(Main().requests, ElementsAre("high", "low"));
  EXPECT_THAT(Main().floors, ElementsAre(9, 0));
  EXPECT_THAT(PostBid().floors, ElementsAre(FloatEq(6)));
  EXPECT_EQ(LastEntry("Ad_Request_Success_Interstitial", "adunit_tag"), "last");
  EXPECT_EQ(LastEntry("Ad_Request_Success_Interstitial", "request_slot_id"), slot);

  // One slot id spans the whole waterfall; closing the shown ad starts a new one from the top,
  // under a new id.
  ShowInterstitial();
  Main().Close();
  EXPECT_EQ(Main().requests.back(), "high");
  EXPECT_NE(LastEntry("Ad_Request_Interstitial", "request_slot_id"), slot);
}

TEST_F(AdLoadingTest, RetriesWaitLongerUpToTheCapUntilAnAdLoads) {
  Start(R"({"ad_request_refresh_period": 2, "ad_request_refresh_period_increment_value": 1,
            "ad_request_refresh_period_max_value": 4})");
  // Looks 100 ms before and 100 ms after the expected moment, so a retry that is too early fails
  // as well as one that is too late.
  const auto expectRetryAfter = [&](Seconds wait) {
    Main().FailToLoad();
    const auto sent = Main().requests.size();
    RunFor(wait - 100ms);
    EXPECT_EQ(Main().requests.size(), sent);
    RunFor(200ms);
    EXPECT_EQ(Main().requests.size(), sent + 1);
  };
  // The wait is 2 s, grows by 1 s with each failure and stays at 4 s. The load below puts it back
  // to 2 s.
  for (const Seconds wait : {2s, 3s, 4s, 4s}) expectRetryAfter(wait);
  EXPECT_EQ(LastEntry("Ad_Request_Interstitial", "retry_count"), 4);

  Main().Load();
  ShowInterstitial();
  Main().Close();
  expectRetryAfter(2s);
}

TEST_F(AdLoadingTest, OnlyOneRetryWaitRunsAtATime) {
  Start();
  ASSERT_TRUE(Main().RequestRewardedVideoReceived("dummy_rewarded"));
  Main().DebugFailToLoadRewardedVideo();
  // This request goes out while the first wait is still running, and its failure must not start a
  // second wait. The three requests are the one from the start, this one and a single retry, which
  // comes due during the pause.
  Ads().RequestRewardedVideo();
  Main().DebugFailToLoadRewardedVideo();
  EXPECT_EQ(CountLogged("Retry rewarded video request in 20 seconds"), 1);
  PauseFor(21s);
  RunFrames();
  EXPECT_EQ(Ads().RewardedRequestCount, 3);
}

TEST_F(AdLoadingTest, ThePostBidFloorRisesWithEveryLoadAndFallsWithEveryFailure) {
  Start(R"({"ad_request_refresh_period": 1,
            "postbid": {"google_android_id": "extra", "cpm_multiplier_step": 0.5, "maximum_cpm_multiplier": 2}})");
  Main().Load(0.001);
  for (int loads = 0; loads < 3; ++loads) {
    PostBid().Load();
    ShowInterstitial();
    PostBid().Close();
  }
  for (int failures = 0; failures < 2; ++failures) {
    PostBid().FailToLoad();
    RunFor(1100ms);
  }
  // A revenue of 0.001 gives a base of 1. Three loads add 3 * 0.5, which makes 2.5, but the floor
  // is held at 2; the first failure brings the sum down to 2 and the second to 1.5, hence three
  // floors of 2 in a row.
  EXPECT_THAT(PostBid().floors, ElementsAre(1, 1.5, 2, 2, 2, 1.5));
}

TEST_F(AdLoadingTest, TheFirstRequestWaitsForItsPrefetchDelay) {
  SetRemote(R"({"ads_interstitial_prefetch_delay": 2})");
  Start();
  RunFor(1800ms);
  EXPECT_EQ(Ads().InterstitialRequestCount, 0);
  RunFor(200ms);
  EXPECT_EQ(Ads().InterstitialRequestCount, 1);
}

TEST_F(AdLoadingTest, AnAdThatExpiredInTheBackgroundIsReplaced) {
  Start();
  Main().Load();
  Main().DebugExpireAdUnit("dummy_interstitial");
  // The pause stands for a long stay in the background; afterwards the expired ad is reported once
  // and a replacement has already been requested.
  PauseFor(1h);
  EXPECT_EQ(events_.Count("Ad_Expired_Interstitial"), 1);
  EXPECT_FALSE(Ads().HasCachedInterstitial());
  Main().Load();
  EXPECT_TRUE(Ads().HasCachedInterstitial());
  EXPECT_EQ(Main().requests.size(), 2u);
}

TEST_F(AdLoadingTest, AbsurdNumbersFromOutsideStopNothing) {
  // A period that is no number falls back to the usual 20 seconds, so the retry has gone out after
  // 21.
  Start(R"({"ad_request_refresh_period": "NaN"})");
  Main().FailToLoad();
  RunFor(21s);
  EXPECT_EQ(Main().requests.size(), 2u);
  Main().Load(1e30);
  EXPECT_TRUE(ShowInterstitial().WasShown);
}

}  // namespace
}  // namespace zen
