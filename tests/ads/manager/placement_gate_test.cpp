/*
 * These tests ask the gate in front of interstitials whether a placement may show an ad, under
 * configurations built from JSON. They ask through the delayed wrapper, which runs the gate
 * without showing anything, so most need no loaded ad. An allowed check is not free of effects: it
 * restarts the timer or counter of the frequency rules, and so the order of the checks within a
 * test matters. The clock is moved by hand to reach each limit exactly.
 */
#include "support/platform/ads_test.h"

namespace zen {
namespace {

class PlacementGateTest : public AdsTest {
 protected:
  static std::string ConfigWith(const std::string& restrictions) {
    return R"({"placements": {"game": {"interstitial_probability": 1, "interstitial": )" + restrictions + "}}}";
  }
  // Wraps the rule in one group inside the outer list, both joined by "and", so the answer depends
  // on this rule alone.
  void StartWithRule(const std::string& rule) {
    Start(ConfigWith(R"({"ad_frequency_restrictions": {"operator": "and", "rules": [{"operator": "and", "rules": [)" +
                     rule + "]}]}}"));
  }
  static bool Allows(const std::string& placement = "game") {
    return Ads().TryGetDelayedInterstitialWrapper(placement) != nullptr;
  }
  static bool AllowsAfter(Seconds span) {
    Slot<Clock>().Skip(span);
    return Allows();
  }
  void WatchVideo() {
    Main().DebugLoadRewardedVideo();
    Ads().ShowRewardedVideo("hint");
    Main().CloseVideo(true);
  }
};

TEST_F(PlacementGateTest, EveryRestrictionRunsAndIsReportedInOrder) {
  Start(R"({"postbid": null, "placements": {"game": {}, "gone": null}})");
  Ads().RegisterCustomInterstitialRestriction("own", [](const std::string& placement) { return placement == "game"; });
  // The report shows that all restrictions run even after one has failed: the cpm rule and `own`
  // come after the probability and still have results.
  EXPECT_FALSE(Allows()) << "the probability is 0 unless it is given";
  EXPECT_THAT(
      events_.Last("Ad_Check").Payload.ToJsonText(),
      testing::StartsWith(R"({"newcomers_result":"True","frequency_result":"True","probability_result":"False",)"
                          R"("interstitial_cpm_result":"True","own":"True","placement_id":"game",)"
                          R"("date_time":"03/15/2026 10:00:00","show_ad":"False")"));
  // A placement set to null is treated like an unlisted one, and the debug placement skips the
  // gate. Neither logs a check, so the count stays at 1.
  EXPECT_FALSE(Allows("gone"));
  EXPECT_TRUE(Allows("debug_always_show"));
  EXPECT_EQ(events_.Count("Ad_Check"), 1);
}

TEST_F(PlacementGateTest, ARestrictionThatThrowsRefusesAndTheCallbackRuns) {
  Start(ConfigWith("null"));
  Ads().RegisterCustomInterstitialRestriction("own", [](const std::string&) -> bool { throw std::runtime_error("x"); });
  EXPECT_FALSE(ShowInterstitial().WasShown);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(TakeUnhandled().size(), 1u);
  Ads().UnregisterCustomInterstitialRestriction("own");
  EXPECT_TRUE(Allows());
}

TEST_F(PlacementGateTest, OperatorsCombineGroupsAndRules) {
  Start();
  // Null rules and unknown types are passed over, and an "and" with nothing left is true. An "or"
  // without rules is false.
  const std::string yes = R"({"operator": "and", "rules": [null, {"type": "unknown"}]})";
  const std::string no = R"({"operator": "or"})";
  const std::vector<std::tuple<std::string, std::string, bool>> cases{{"and", "", true},
                                                                      {"or", "", false},
                                                                      {"xor", yes, false},
                                                                      {"and", yes + "," + no, false},
                                                                      {"or", no + "," + yes, true},
                                                                      {"and", "null", true}};
  for (const auto& [logic, groups, allowed] : cases) {
    const auto rules =
        fmt::format(R"({{"ad_frequency_restrictions": {{"operator": "{}", "rules": [{}]}}}})", logic, groups);
    SetRemote(R"({"ad_remote_config": )" + ConfigWith(rules) + "}");
    // The value set above takes effect with this fetch, which makes the running manager read its
    // configuration again.
    FetchRemote("{}");
    events_.Clear();
    EXPECT_EQ(Allows(), allowed) << rules;
    EXPECT_EQ(events_.Count("Ad_Check"), 1) << rules;
  }
}

TEST_F(PlacementGateTest, TheTimeBetweenInterstitialsGrowsToItsCap) {
  StartWithRule(R"({"type": "time_based", "min_time_between_interstitials": 60, "min_time_adjustment": 10,
                    "min_time_max_value": 90})");
  EXPECT_TRUE(Allows());
  // The first allowed check lifts the gap from 60 to 70 seconds, and later ones add 10 each up to
  // 90. The gap must be exceeded: at exactly 70 the check is refused, and one second later it
  // passes.
  for (const Seconds threshold : {70s, 80s, 90s, 90s}) {
    EXPECT_FALSE(AllowsAfter(threshold));
    EXPECT_TRUE(AllowsAfter(1s));
  }
}

TEST_F(PlacementGateTest, TheTimerSkipsTheBackgroundAndMayRestartAfterAVideo) {
  StartWithRule(
      R"({"type": "time_based", "min_time_between_interstitials": 30, "reset_timer_after_rewarded_video": true})");
  EXPECT_TRUE(Allows());
  // The 100 seconds in the background do not count, so 20 seconds later only 20 of the 30 have
  // passed.
  PauseFor(100s);
  EXPECT_FALSE(AllowsAfter(20s));
  WatchVideo();
  // Without the reset by the video this would be 40 seconds and pass. Counted from the video it is
  // 20, and 31 at the next check.
  EXPECT_FALSE(AllowsAfter(20s));
  EXPECT_TRUE(AllowsAfter(11s));
}

TEST_F(PlacementGateTest, ACustomCounterMustAdvanceSinceItsLastReset) {
  StartWithRule(R"({"type": "custom", "key": "games", "min_count_between_interstitials": 3,
                    "reset_timer_after_rewarded_video": true})");
  EXPECT_TRUE(Allows()) << "there is no such counter yet";
  int games = 7;
  Ads().RegisterCustomCounter("games", [&] { return games; });
  // Registering sets the base to 7, so 9 is two games on and refused, and 10 is three and allowed.
  // That moves the base to 10, which leaves 12 one short.
  for (const auto& [played, allowed] : {std::pair{9, false}, {10, true}, {12, false}}) {
    games = played;
    EXPECT_EQ(Allows(), allowed) << played;
  }
  WatchVideo();
  // The video has moved the base to 12, so 14 is only two games on; from 10 it would have been
  // four and passed.
  games = 14;
  EXPECT_FALSE(Allows());
}

TEST_F(PlacementGateTest, NewcomersAreSparedTheirFirstChecksAndSeconds) {
  const std::string config = ConfigWith(
      R"({"newcomers_restrictions": {"block_first_impressions": 2, "block_first_seconds": 3, "first_session_only": true}})");
  Start(config);
  // The first two checks fall to the impression rule. The third gets past it and is stopped by the
  // time rule, which is why that rule is logged once.
  for (int check = 0; check < 3; ++check) EXPECT_FALSE(Allows());
  EXPECT_EQ(CountLogged("Newcomers time rule"), 1);
  RunFor(4s);
  EXPECT_TRUE(Allows());

  // This is the second session, so even a block of 99 impressions no longer applies.
  Restart();
  Start(ConfigWith(R"({"newcomers_restrictions": {"block_first_impressions": 99, "first_session_only": true}})"));
  EXPECT_TRUE(Allows());
}

TEST_F(PlacementGateTest, AnAdThatEarnsTooLittleIsRefused) {
  Start(ConfigWith(R"({"impression_restrictions": {"min_cpm_value": 2}})"));
  // Revenue is per impression and the limit per thousand: 0.0019 makes 1.9 and is refused, 0.002
  // makes exactly 2 and passes.
  Main().Load(0.0019);
  EXPECT_FALSE(Allows());
  Main().Load(0.002);
  EXPECT_TRUE(Allows());
}

}  // namespace
}  // namespace zen
