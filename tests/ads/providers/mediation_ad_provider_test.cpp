/*
 * Tests MediationAdProvider against a simulated mediation service and header bidder, both of which
 * record the calls made to them. Start() sets remote ids and initialises the provider; units are
 * then prepared and requested, and results come back on later frames as unit callbacks or provider
 * signals. Take() empties a record, so a check sees what happened since the last one. A show must
 * complete exactly once, also when a subscriber throws or another show starts inside its
 * completion.
 */
#include "ads/providers/mediation_ad_provider.h"

#include "ads/manager/ad_manager.h"
#include "ads/providers/ad_unit.h"
#include "engine/system/device.h"
#include "platform/core/logs.h"
#include "platform/network/game_server.h"
#include "standins/header_bidding.h"
#include "standins/mediation.h"
#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MediationAdProviderTest : public PlatformTest {
 protected:
  static MediationStandIn& Mediation() { return Slot<MediationStandIn>(); }
  static HeaderBiddingStandIn& Bidding() { return Slot<HeaderBiddingStandIn>(); }

  /// Returns what the mediation service was told.
  std::vector<std::string> Start(std::string_view remote = "{}") {
    Logs::SetLogLevel(LogLevel::Warning);
    SetRemote(R"({"ads_max_android_rewarded_video_id": "video", "ads_max_android_interstitial_id": "usual"})");
    // Adds to the values above and does not replace the set, so a test names just what it changes.
    SetRemote(remote);
    const Task<> started = provider_.Init(SDK::Ads());
    EXPECT_FALSE(provider_.Initialized());
    RunFrames();
    EXPECT_TRUE(started.IsDone() && provider_.Initialized());
    return Mediation().calls.Take();
  }

  static void Load(IAdUnit& unit) {
    unit.PrepareForRequest();
    unit.Request();
    RunFrames();
  }

  static void CloseAfter(Seconds watched) {
    RunFor(watched);
    gestures::Tap("close");
    RunFrames(2);
  }

  MediationAdProvider provider_;
  std::vector<std::string> heard_;
};

TEST_F(MediationAdProviderTest, WithoutAWaterfallItHasTwoUnitsThatFollowTheRemoteValues) {
  EXPECT_THAT(Start(R"({"ad_remote_config": {"highvalue_interstitial_cpm_floor": 2.5}})"),
              ElementsAre("key ", "user " + SDK::GameServer().ExternalId(), "mute", "initialize"));
  ASSERT_EQ(provider_.Interstitials.size(), 2);
  EXPECT_EQ(provider_.Interstitials[0]->Tag, "high");
  // No id for the high unit has arrived yet; units read theirs when they load, so the value set
  // next works without another Init.
  EXPECT_FALSE(provider_.Interstitials[0]->IsConfigured());

  SetRemote(R"({"ads_max_android_highvalue_interstitial_id": "dear"})");
  for (const auto& unit : provider_.Interstitials) Load(*unit);
  // The floor goes only to the high unit. Retries are on unless switched off, and the service is
  // told the inverse, hence disable_auto_retries=false.
  EXPECT_THAT(Mediation().calls.Take(),
              ElementsAre("set interstitial dear jC7Fp=2.5", "set interstitial dear disable_auto_retries=false",
                          "load interstitial dear", "set interstitial usual disable_auto_retries=false",
                          "load interstitial usual"));
  EXPECT_EQ(CountLogged("The header-bidding SDK key is null or empty"), 1);
  EXPECT_THAT(Bidding().calls.Take(), IsEmpty());
}

TEST_F(MediationAdProviderTest, AWaterfallSetsItsUnitsOptions) {
  const auto calls = Start(R"({"ads_max_mute": false, "ad_remote_config": {"max_interstitials": [
      {"android_adunit_id": "a", "retry_enabled": false, "sequential_loading_enabled": false},
      {"android_adunit_id": "b"}, {"android_adunit_id": "c", "sequential_loading_enabled": false}]}})");
  // Lists the units with sequential loading switched off; b leaves the option out and so keeps it
  // on.
  EXPECT_THAT(calls, Contains("set disable_b2b_ad_unit_ids=a,c"));
  EXPECT_THAT(calls, testing::Not(Contains("mute")));
  ASSERT_EQ(provider_.Interstitials.size(), 3);
  Load(*provider_.Interstitials[0]);
  // "retry_enabled": false becomes disable_auto_retries=true, and a waterfall unit without a floor
  // sends 0.
  EXPECT_THAT(
      Mediation().calls.Take(),
      ElementsAre("set interstitial a jC7Fp=0", "set interstitial a disable_auto_retries=true", "load interstitial a"));

  SetRemote(R"({"ad_remote_config": {"max_interstitials": []}})");
  FetchRemote("{}");
  provider_.ReloadInterstitialAdUnits();
  // An empty list means no units, not a return to the usual two.
  EXPECT_THAT(provider_.Interstitials, IsEmpty());
}

TEST_F(MediationAdProviderTest, ReportsLoadsFailuresAndExpiry) {
  Start();
  IAdUnit& unit = *provider_.RewardedVideo;
  unit.OnFailedToLoad = [this](const ErrorInfo& error) { heard_.push_back(*error.Message); };
  unit.OnExpired = [this] { heard_.emplace_back("expired"); };
  Mediation().unfilled = {"video"};
  Load(unit);
  // A unit that failed to load has nothing to expire: "expired" is heard once, from the check
  // after Expire().
  unit.CheckIfExpired();

  Mediation().unfilled.clear();
  Mediation().ad = {.networkName = "net", .revenue = 0.25};
  Load(unit);
  EXPECT_EQ(unit.AdInfo, (AdInfo{"video", "net", "null", 0.25}));
  unit.CheckIfExpired();
  EXPECT_TRUE(unit.IsLoaded);
  // The unit learns of this only when CheckIfExpired asks, so both calls are needed.
  Mediation().Expire("video");
  unit.CheckIfExpired();
  EXPECT_FALSE(unit.IsLoaded);
  EXPECT_THAT(heard_, ElementsAre("code: 204", "expired"));

  // A load without ad details still counts as loaded and gets the empty info for its id.
  Mediation().ad.reset();
  Load(unit);
  EXPECT_TRUE(unit.IsLoaded);
  EXPECT_EQ(unit.AdInfo, AdInfo::Empty("video"));
}

TEST_F(MediationAdProviderTest, AShowCompletesOnceAfterItsEventsEvenWhenASubscriberThrows) {
  Start();
  provider_.InterstitialAdShown.Connect(*this, [this] { heard_.emplace_back("shown"); });
  provider_.InterstitialAdClicked.Connect(*this, [this] { heard_.emplace_back("clicked"); });
  provider_.InterstitialAdHidden.Connect(*this, [this] {
    heard_.emplace_back("hidden");
    // Thrown before the completion is due, which has to run all the same.
    throw std::runtime_error("subscriber");
  });
  Load(*provider_.Interstitials[1]);
  provider_.ShowInterstitial("usual", [this] { heard_.emplace_back("completed"); });
  RunFor(0.5s);
  gestures::Tap("ad");
  CloseAfter(0s);
  // A repeated hidden event reaches the subscribers again, and throws again, but finds no
  // completion left.
  Mediation().CallbacksOf(MediationClient::Format::Interstitial).Hidden.Raise("usual", std::nullopt);
  EXPECT_THAT(heard_, ElementsAre("shown", "clicked", "hidden", "completed", "hidden"));
  EXPECT_EQ(TakeUnhandled().size(), 2);
}

TEST_F(MediationAdProviderTest, AShowStartedInsideACompletionHasItsOwnCompletionAndReward) {
  Start();
  std::vector<bool> rewards;
  Load(*provider_.RewardedVideo);
  provider_.ShowRewardedVideo("video", [&](bool rewarded) {
    rewards.push_back(rewarded);
    // The video was used up and not loaded again, so this show fails. It must report false and not
    // inherit the first show's reward.
    provider_.ShowRewardedVideo("video", [&](bool second) { rewards.push_back(second); });
  });
  provider_.RewardedAdFailedToDisplay.Connect(*this, [this] { heard_.emplace_back("failed"); });
  // Just past the three seconds a video takes to earn its reward.
  CloseAfter(3.1s);
  EXPECT_THAT(rewards, ElementsAre(true, false));
  EXPECT_THAT(heard_, ElementsAre("failed"));
}

TEST_F(MediationAdProviderTest, TheBannerIsMadeAnewOnlyForAnotherPositionUnitOrFloor) {
  SetRemote(R"({"ads_max_android_banner_id": "strip"})");
  // Before the provider is initialised, showing and hiding tell the service nothing.
  provider_.ShowBanner(BannerPosition::Bottom, 1);
  provider_.HideBanner();
  EXPECT_THAT(Mediation().calls.Take(), IsEmpty());
  Start();
  // A reference, so later checks read the screen edge that the banner covers at that moment.
  const Insets& covered = Slot<Device>().display.banner;

  provider_.ShowBanner(BannerPosition::Bottom, 1);
  // Differs from 1 by 0.00005, which counts as the same floor: the banner is shown again, not
  // recreated. The 1.001 further on is a new floor and destroys it.
  provider_.ShowBanner(BannerPosition::Bottom, 1.00005f);
  RunFrames(2);
  EXPECT_THAT(Mediation().calls.Take(), ElementsAre("set banner strip jC7Fp=1", "create banner strip bottom",
                                                    "show banner strip", "show banner strip"));
  EXPECT_EQ(covered, Insets{.bottom = 50});

  provider_.ShowBanner(BannerPosition::Bottom, 1.001f);
  EXPECT_THAT(Mediation().calls.Take(), Contains("destroy banner strip"));
  provider_.ShowBanner(BannerPosition::Top, 1.001f);
  EXPECT_THAT(Mediation().calls.Take(), Contains("create banner strip top"));
  SetRemote(R"({"ads_max_android_banner_id": "other"})");
  provider_.ShowBanner(BannerPosition::Top, 1.001f);
  EXPECT_THAT(Mediation().calls.Take(), Contains("create banner other top"));
  RunFrames(2);
  EXPECT_EQ(covered, Insets{.top = 50});

  provider_.HideBanner();
  EXPECT_EQ(covered, Insets{});
}

TEST_F(MediationAdProviderTest, OnlyTheFirstInterstitialWithASlotGetsAHeaderBid) {
  Start(R"({"ads_amazon_android_sdk_key": "key", "ads_amazon_interstitial_request_type": "video_320_480"})");
  // With no slot id this load makes no request and leaves the bid to the next one, which has an
  // id. The third gets none: one request over three loads.
  Load(*provider_.Interstitials[1]);
  EXPECT_TRUE(Logged("The header-bidding interstitial id is null or empty"));
  SetRemote(R"({"ads_amazon_android_interstitial_id": "slot"})");
  Load(*provider_.Interstitials[1]);
  EXPECT_EQ(Mediation().calls.Take().back(), R"(set local interstitial usual amazon_ad_response="bid for slot")");
  Load(*provider_.Interstitials[1]);
  EXPECT_THAT(Bidding().calls.Take(), ElementsAre("initialize key", "network max", "request video slot 320x480"));
  EXPECT_EQ(Mediation().calls.Take().back(), "load interstitial usual");
}

TEST_F(MediationAdProviderTest, EachNewBannerGetsAHeaderBidOfItsSize) {
  Start(R"({"ads_amazon_android_sdk_key": "key", "ads_max_android_banner_id": "strip",
            "ads_amazon_android_banner_id": "small", "ads_amazon_android_leaderboard_id": "large"})");
  Bidding().calls.Take();
  Bidding().hasBids = false;
  provider_.ShowBanner(BannerPosition::Bottom, -1);
  Mediation().tablet = true;
  EXPECT_EQ(provider_.GetBannerType(), BannerType::BigBanner);
  // The new position forces a new banner, whose bid now takes the leaderboard id and 728x90. The
  // earlier request is released.
  provider_.ShowBanner(BannerPosition::Top, -1);
  RunFrames();
  EXPECT_THAT(Bidding().calls.Take(),
              ElementsAre("request banner small 320x50", "release 1", "request banner large 728x90"));
  // A missing bid is passed on too, as an error.
  EXPECT_EQ(Mediation().calls.Take().back(), R"(set local banner strip amazon_ad_error="no bid")");
}

}  // namespace
}  // namespace zen
