/*
 * These tests play whole shows, from the call to the closed ad, and check the four things a caller
 * relies on: the result, the task, the callback and the blocker. The fixture's `ShowInterstitial`
 * counts its callbacks in `completions_`, and `AwaitVideo` collects rewards in `rewards_`. The
 * fake providers finish, fail or throw on command, so the tests can also reach overlapping shows,
 * back to back pairs and broken providers. The last group restarts the app to check the limits of
 * cross promotion campaigns, which are kept in storage.
 */
#include <filesystem>
#include <fstream>

#include "platform/storage/storage.h"
#include "support/platform/ads_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr char kWithPostBid[] = R"({"postbid": {"google_android_id": "extra"}})";

class AdShowTest : public AdsTest {
 protected:
  // Starts with an ad loaded at both providers, as a pair needs one from each. The frequency is
  // the number of single shows that come before a pair, so 0 makes the very first show a pair.
  void StartWithPairs(int frequency) {
    Start(fmt::format(R"({{"postbid": {{"google_android_id": "extra"}}, "placements": {{"game":
        {{"interstitial_probability": 1, "interstitial_back_to_back_frequency": {}}}}}}})",
                      frequency));
    Main().Load();
    PostBid().Load();
  }

  // Returns to the test as soon as the video is up; the reward is added later, when the test
  // closes the video or the show fails.
  Task<> AwaitVideo() { rewards_.push_back(co_await Ads().ShowRewardedVideo("hint", {{"level", 3}})); }

  std::vector<bool> rewards_;
};

TEST_F(AdShowTest, AVideoRewardsOnlyWhenWatchedOutAndTheNextOneIsRequested) {
  Start();
  for (const bool watchedOut : {true, false}) {
    ASSERT_TRUE(Main().RequestRewardedVideoReceived("dummy_rewarded"));
    Main().DebugLoadRewardedVideo();
    EXPECT_TRUE(Ads().HasCachedRewardedVideo());
    // Drops the events of the start and the load, so that the list below holds just one show and
    // the request that follows it.
    events_.Clear();
    AwaitVideo();
    EXPECT_TRUE(blocker_->raised);
    Main().CloseVideo(watchedOut);
    EXPECT_FALSE(blocker_->raised);
    EXPECT_EQ(LastEntry("Ad_Close_Rewarded", "level"), 3);
    EXPECT_THAT(events_.Names(), ElementsAre("Ad_Call_Rewarded", "Ad_Call_Success_Rewarded", "Ad_Impression_Rewarded",
                                             "Ad_Close_Rewarded", "Ad_Request_Rewarded"));
  }
  EXPECT_THAT(rewards_, ElementsAre(true, false));
}

TEST_F(AdShowTest, AnInterstitialFillsTheCallersPayloadAndCompletesWhenItCloses) {
  Start();
  Main().Load(0.002);
  // The show writes into this shared payload, which is how the caller gets to see the placement
  // and the funnel id afterwards.
  const SharedPayload payload{{"mode", "easy"}};
  const AdShowResult show = Ads().ShowInterstitial("game", payload);
  EXPECT_EQ(show.AdInfo->Revenue, 0.002);
  EXPECT_EQ(Ads().InterstitialShownTime(), DateTime::UtcNow());
  // Moves the clock without closing the ad: the task stays open, and the close event reports the
  // 2000 ms.
  Slot<Clock>().Skip(2s);
  EXPECT_FALSE(show.Task.IsDone());

  Main().Close();
  EXPECT_TRUE(show.Task.Result());
  EXPECT_EQ(payload->At("placement"), "game");
  EXPECT_EQ(payload->At("funnel_id"), 1);
  EXPECT_FALSE(events_.Last("Ad_Call_Interstitial").Payload.Contains("revenue"));
  EXPECT_EQ(LastEntry("Ad_Call_Success_Interstitial", "revenue"), Decimal::Parse("0.002"));
  EXPECT_EQ(LastEntry("Ad_Close_Interstitial", "time"), 2000.0);
  EXPECT_EQ(LastEntry("Ad_Close_Interstitial", "mode"), "easy");
}

TEST_F(AdShowTest, AShowThatCannotStartSaysWhyAndCompletesAtOnce) {
  Start(R"({"placements": {"game": {"interstitial_probability": 1}}})");
  const auto eventsOfRefused = [&](const std::string& placement) {
    events_.Clear();
    completions_ = 0;
    const AdShowResult show = ShowInterstitial(placement);
    EXPECT_FALSE(show.WasShown || show.AdInfo || show.Task.Result() || blocker_->raised);
    EXPECT_EQ(completions_, 1);
    return events_.Names();
  };
  // An unlisted placement is turned away without any event. A listed one passes the gate first, so
  // `Ad_Check` comes before the reason for the failure.
  EXPECT_THAT(eventsOfRefused("unlisted"), ElementsAre());
  EXPECT_THAT(eventsOfRefused("game"),
              ElementsAre("Ad_Check", "Ad_Call_Interstitial", "Ad_Call_Fail_StillLoading_Interstitial"));
  // With nothing loaded and no request running, the refused show also asks for a new ad at once.
  Main().FailToLoad();
  EXPECT_THAT(eventsOfRefused("game"), ElementsAre("Ad_Check", "Ad_Call_Interstitial",
                                                   "Ad_Call_Fail_NoAdToShow_Interstitial", "Ad_Request_Interstitial"));
  Main().Load();
  SetRemote(R"({"ads_interstitial_enabled": false})");
  EXPECT_EQ(eventsOfRefused("game").back(), "Ad_Call_Fail_NotEnabled_Interstitial");
}

TEST_F(AdShowTest, AFailedDisplayEndsAnInterstitialButEarnsNoReward) {
  // With this setting an interstitial plays in place of a video, which lets one kind of ad show
  // both rules: a display failure counts as the end of an interstitial but as false for a reward,
  // and a normal close earns it.
  Start(R"({"ads_enable_interstitial_instead_rewarded": true})");
  Main().Load();
  const AdShowResult show = ShowInterstitial();
  Main().FailToDisplay();
  EXPECT_TRUE(show.Task.Result());
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(LastEntry("Ad_FailedToDisplay_Interstitial", "error"), "no screen");

  Main().Load();
  AwaitVideo();
  Main().FailToDisplay();
  Main().Load();
  AwaitVideo();
  Main().Close();
  EXPECT_THAT(rewards_, ElementsAre(false, true));
}

TEST_F(AdShowTest, AProviderThatThrowsLeavesNobodyWaiting) {
  Start(kWithPostBid);
  Main().Load();
  PostBid().Load();
  PostBid().broken = true;
  // Both ads are loaded and the post-bid one is tried first. Its exception must still lower the
  // blocker and run the callback, or the game would stay covered.
  EXPECT_FALSE(ShowInterstitial().Task.Result());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(blocker_->raised);

  const AdShowResult show = ShowInterstitial();
  // The provider breaks while its ad is on the screen, so closing the ad works but the request
  // that follows throws.
  Main().broken = true;
  Main().Close();
  EXPECT_TRUE(show.Task.Result());
  EXPECT_EQ(completions_, 2);
  EXPECT_THAT(TakeUnhandled(), SizeIs(2)) << "the two requests that followed the shows";

  Main().broken = PostBid().broken = false;
  Ads().RequestInterstitial();
  RunFor(21s);
  // The request that threw was not recorded. The two are the one from the start and one made after
  // the repair, so the failure has not blocked later requests.
  EXPECT_THAT(Main().requests, SizeIs(2));
}

TEST_F(AdShowTest, ACallbackMayThrowOrStartAnotherShow) {
  Start(kWithPostBid);
  Main().Load();
  PostBid().Load();
  // The callback starts the second show from within the end of the first. The blocker must be up
  // afterwards, which means the first show may not lower it after its callback has run.
  const AdShowResult first = Ads().ShowInterstitial("game", [&] {
    ShowInterstitial();
    throw std::runtime_error("oops");
  });
  PostBid().Close();
  EXPECT_THAT(TakeUnhandled(), SizeIs(1));
  EXPECT_TRUE(first.Task.Result());
  EXPECT_TRUE(blocker_->raised);
  Main().Close();
  EXPECT_EQ(completions_, 1);
}

TEST_F(AdShowTest, NoAdStartsOverAnotherAndEveryCallbackRunsOnce) {
  Start();
  Main().DebugLoadRewardedVideo();
  Main().Load();
  const AdShowResult first = ShowInterstitial();
  EXPECT_FALSE(ShowInterstitial().WasShown);
  // With a fresh ad loaded, the next refusal can only come from the ad that is still on the
  // screen.
  Main().Load();
  EXPECT_FALSE(ShowInterstitial().WasShown);
  AwaitVideo();
  EXPECT_THAT(rewards_, ElementsAre(false));
  // The two refused shows have completed, each exactly once, while the first still waits for its
  // close.
  EXPECT_EQ(completions_, 2);
  EXPECT_TRUE(blocker_->raised);

  Main().Close();
  EXPECT_TRUE(first.Task.Result());
  EXPECT_EQ(completions_, 3);
  EXPECT_TRUE(ShowInterstitial().WasShown) << "the refused ad is still there";
}

TEST_F(AdShowTest, APostBidAdOverItsLimitWinsOnlyByRevenue) {
  Start(R"({"postbid": {"google_android_id": "extra", "consecutive_ads_limit": 1}})");
  Main().Load(0.005);
  // The first post-bid ad wins at 0.001 against 0.005 because the limit of one is not yet reached.
  // The second is over the limit and wins by its 0.009.
  for (const double revenue : {0.001, 0.009}) {
    PostBid().Load(revenue);
    EXPECT_EQ(ShowInterstitial().AdInfo->AdUnit, "extra");
    PostBid().Close();
  }
  // Over the limit and worth less, this ad loses to the main one. That show ends the run, so the
  // same waiting ad wins the next round despite its lower revenue.
  PostBid().Load(0.001);
  EXPECT_EQ(ShowInterstitial().AdInfo->AdUnit, "dummy_interstitial");
  Main().Close();
  Main().Load(0.005);
  EXPECT_EQ(ShowInterstitial().AdInfo->AdUnit, "extra");
}

TEST_F(AdShowTest, APairPassesTheGateOnceAndCompletesAfterItsSecondAd) {
  StartWithPairs(1);
  ShowInterstitial();
  PostBid().Close();
  EXPECT_EQ(completions_, 1);

  PostBid().Load();
  // The first show was a single one and took the counter to 1, so this one is a pair. The main ad
  // follows as soon as the first closes, with the blocker up throughout and the gate not asked
  // again: two checks for two shows.
  const AdShowResult pair = ShowInterstitial();
  PostBid().Close();
  EXPECT_EQ(Main().showing, "dummy_interstitial");
  EXPECT_FALSE(pair.Task.IsDone());
  EXPECT_TRUE(blocker_->raised);
  Main().Close();
  EXPECT_TRUE(pair.Task.Result());
  EXPECT_EQ(completions_, 2);
  EXPECT_EQ(events_.Count("Ad_Check"), 2);

  PostBid().Load();
  ShowInterstitial();
  // Logged after the first single show and again now, so the pair has set the counter back.
  EXPECT_EQ(CountLogged("Back to back interstitial counter is 1"), 2);
}

TEST_F(AdShowTest, APairWithoutASecondAdEndsAfterTheFirst) {
  StartWithPairs(0);
  const AdShowResult pair = ShowInterstitial();
  // Takes away the second ad while the first is showing; the pair must then end like a single show
  // rather than wait.
  Main().DebugExpireAdUnit("dummy_interstitial");
  PostBid().Close();
  EXPECT_TRUE(pair.Task.Result());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(blocker_->raised);
  EXPECT_TRUE(Logged("Reason: No ad to show"));
}

TEST_F(AdShowTest, ADelayedShowPassesTheGateWhenItIsMadeAndKeepsItsUnit) {
  Start(R"({"placements": {"game": {"interstitial_probability": 1}}})");
  Main().Load();
  EXPECT_FALSE(Ads().TryGetDelayedInterstitialWrapper("unlisted"));
  // The gate is asked here and not in `Show`, hence one `Ad_Check` in all. The second `Show` fails
  // although a new ad is loaded, since the wrapper holds on to the one it was made for.
  const auto delayed = Ads().TryGetDelayedInterstitialWrapper("game");
  EXPECT_TRUE(delayed->Show().WasShown);
  Main().Close();
  Main().Load();
  EXPECT_FALSE(delayed->Show().WasShown);
  EXPECT_EQ(events_.Count("Ad_Check"), 1);
}

class CrossPromoTest : public AdsTest {
 protected:
  // The campaign wants the first impression of a run and may have it once a day and twice in all.
  void StartCampaign(const std::string& id, const std::string& adUnit = "promo") {
    Start(R"({"cross_promos": [{"impression_order_number": [1], "daily_limit": 1, "lifetime_limit": 2,
                                "ad_unit": ")" +
          adUnit + R"(", "campaign_id": ")" + id + R"("}]})");
  }
  /// The unit of the first interstitial of a run that begins after that long.
  std::string FirstAdAfter(Seconds closedFor, const std::string& id) {
    Restart(closedFor);
    StartCampaign(id);
    Main().Load();
    const std::string unit = ShowInterstitial().AdInfo->AdUnit;
    Main().Close();
    return unit;
  }
};

TEST_F(CrossPromoTest, ACampaignRunsWithinItsDailyAndLifetimeLimits) {
  // The first run uses up the day, so a minute later the normal ad comes. The next day brings the
  // second and last promotion, and the day after finds the lifetime limit spent.
  EXPECT_EQ(FirstAdAfter(0s, "spring"), "promo");
  EXPECT_EQ(FirstAdAfter(1min, "spring"), "dummy_interstitial");
  EXPECT_EQ(FirstAdAfter(24h, "spring"), "promo");
  EXPECT_EQ(FirstAdAfter(24h, "spring"), "dummy_interstitial");
}

TEST_F(CrossPromoTest, ACampaignWhoseIdIsAPathNeverRuns) {
  // The doubled backslash is JSON escaping, so the id itself is `a\b`.
  for (const char* id : {"../save", "a/b", R"(a\\b)", ".."})
    EXPECT_EQ(FirstAdAfter(0s, id), "dummy_interstitial") << id;
}

TEST_F(CrossPromoTest, OnlyACampaignWhoseIdIsNoPathIsCountedForTheAdsOfItsUnit) {
  for (const char* id : {"spring", "../save", "a/b", R"(a\\b)", ".."}) {
    Restart();
    // With the campaign on the main ad's own unit, every ad shown below is a candidate for
    // counting, whatever the id.
    StartCampaign(id, "dummy_interstitial");
    Main().Load();
    ShowInterstitial();
    Main().Close();
  }
  const auto counted = [](const auto& store) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(store.SavePath() / "cross_promo_limits")) {
      if (entry.path().extension() != ".temp") names.push_back(entry.path().filename().string());
    }
    return names;
  };
  EXPECT_THAT(counted(Storage::Daily()), ElementsAre("spring.json"));
  EXPECT_THAT(counted(Storage::Lifetime()), ElementsAre("spring.json"));
  EXPECT_EQ(Storage::Lifetime().Load<int>("cross_promo_limits/spring"), 1);
  // An id that is a path must be dropped before it becomes a storage key, so storage has nothing
  // to refuse.
  EXPECT_FALSE(Logged("Refused the storage key"));
}

TEST_F(CrossPromoTest, ACountThatCannotBeSavedStillEndsTheShow) {
  StartCampaign("spring");
  // Saving something first creates the save folder, without which the file below could not be
  // written. That file then takes the name of the folder for the counts, so saving the count
  // fails.
  Storage::Lifetime().Save("other", 1);
  std::ofstream(Storage::Lifetime().SavePath() / "cross_promo_limits") << "a file where the folder belongs";
  Main().Load();
  const AdShowResult show = ShowInterstitial();
  Main().Close();
  EXPECT_TRUE(Logged("Failed to record a finished interstitial"));
  EXPECT_TRUE(show.Task.Result());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(blocker_->raised);
}

}  // namespace
}  // namespace zen
