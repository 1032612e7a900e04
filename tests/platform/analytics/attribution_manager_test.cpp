#include "platform/analytics/attribution_manager.h"

#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution_analytics_tracker.h"
#include "platform/device/idfa_helper.h"
#include "platform/network/game_server.h"
#include "standins/analytics_stand_ins.h"
#include "support/platform/fake_game_server.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class AttributionTest : public PlatformTest {
 protected:
  static AttributionStandIn& Service() { return Slot<AttributionStandIn>(); }

  /// The events since the last call, each with its amount if it has one.
  static Texts TakeSent() {
    Texts sent;
    // Take empties the record, so each call sees just what came after the one before.
    for (const auto& [name, values] : Service().events.Take()) {
      sent.push_back(values && values->contains("af_revenue") ? name + ' ' + values->at("af_revenue") : name);
    }
    return sent;
  }

  static Texts Earn(double revenue, std::string format = "interstitial") {
    SDK::Attribution().SendAdRevenue({.AdFormat = std::move(format), .Revenue = revenue});
    return TakeSent();
  }

  /// From the hour of the install, and so after the time for revenue events unless it is day 0.
  static void GoToDay(int day) { Slot<Clock>().MakeVirtual(std::chrono::sys_days{2026y / 3 / 15} + day * 24h + 11h); }
};

TEST_F(AttributionTest, StartsTheServiceOnlyWithAKey) {
  SetRemote(R"({"appsflyer_att_timeout": 7})");
  SDK::Init();
  IDFAHelper::ForceRefresh();
  RunFor(2.5s);
  EXPECT_EQ(Service().startedWith.value().customerUserId, SDK::GameServer().ExternalId());
  EXPECT_EQ(Service().startedWith.value().authorizationTimeout, 7s);
  EXPECT_TRUE(Service().uninstallToken);
  EXPECT_THAT(TakeSent(), ElementsAre("user_att_opt_in"));

  for (const auto& config : {std::optional<std::string>(), std::optional<std::string>("{}")}) {
    Restart();
    // Overridden before SDK::Init, which reads it: once with no configuration at all and once with
    // one that lacks the key.
    Slot<Resources>().OverrideJson("AttributionConfig", config);
    SDK::Init();
    EXPECT_TRUE(Logged(config ? "the developer key is not set" : "the configuration is missing"));
    EXPECT_FALSE(Service().startedWith);
    // Decimal(199, 2) is 1.99. The purchase is passed on even though the service was not started.
    AttributionAnalyticsTracker::LogInAppPurchaseRevenue("EUR", Decimal(199, 2), "");
    EXPECT_THAT(TakeSent(), ElementsAre("af_purchase 1.99"));
  }
}

TEST_F(AttributionTest, ForwardsTheEventsOfTheAllowList) {
  const std::pair<const char*, Texts> cases[] = {
      {R"({"appsflyer_event_whitelist": "level_up, win,"})", {"Level_Up", ""}},
      {R"({"appsflyer_event_allowlist": []})", {}},
      {R"({"appsflyer_event_allowlist": ["Level_Up", "win"]})", {"Win"}},
  };
  for (const auto& [remote, expected] : cases) {
    SetRemote(remote);
    SDK::Init();
    SDK::Analytics().LogEvent(" _Level' Up_ ");
    SDK::Analytics().LogEvent("Win");
    SDK::Analytics().LogEvent("_");
    EXPECT_EQ(TakeSent(), expected) << remote;
    Restart();
  }
}

TEST_F(AttributionTest, ChangedConversionDataReachesTheGameServerAndIsLoggedOnce) {
  FakeGameServer server;
  server.Connect();
  SDK::Init();
  RunFor(3s);
  const auto receive = [&](std::string json) {
    Service().InjectConversionData(std::move(json));
    RunFor(3s);
    // Counts all requests so far, so an unchanged number means that the last data sent nothing.
    return server.Requests(FakeGameServer::kInit).size();
  };

  EXPECT_EQ(receive("null"), 0);
  EXPECT_EQ(receive(R"({"media_source": "ads", "campaign": "spring", "af_siteid": 12})"), 1);
  EXPECT_THAT(server.Requests(FakeGameServer::kInit).back().body, testing::HasSubstr("spring"));
  // The missing site id is not a change that matters; the campaign that turns null below is one.
  EXPECT_EQ(receive(R"({"media_source": "ads", "campaign": "spring"})"), 1);
  EXPECT_EQ(receive(R"({"media_source": "ads", "campaign": null})"), 2);
  EXPECT_EQ(SDK::Attribution().Campaign(), "");
  EXPECT_EQ(events_.Count("AF_Conversion_Data"), 1);
  EXPECT_EQ(events_.Last("AF_Conversion_Data").Payload,
            (Payload{{"source", "ads"}, {"campaign", "spring"}, {"site_id", "12"}}));
}

TEST_F(AttributionTest, PassesOnOnlyTheDeepLinksThatWereFound) {
  SDK::Init();
  std::vector<Payload> links;
  SDK::Attribution().OnDeepLinkActivated.Connect(*this, [&](const Payload& link) { links.push_back(link); });
  Service().Inject("onDeepLinking", R"({"status": "NOT_FOUND"})");
  // The listener gets the content of deepLink with the error added, not the whole reply.
  Service().Inject("onDeepLinking", R"({"status": "FOUND", "deepLink": {"game": "hue"}})");
  RunFrames(2);
  EXPECT_THAT(links, ElementsAre(Payload{{"game", "hue"}, {"error", "NONE"}}));
}

TEST_F(AttributionTest, CarriesOverWhatIsTooSmallToReport) {
  SDK::Init();
  // The amounts are cut off, not rounded, after five decimals. The sums are 0.000004, 0.000008 and
  // 0.000012, so the third impression reports 0.00001 and leaves 0.000002.
  for (const char* reported : {"0.00000", "0.00000", "0.00001"}) {
    EXPECT_THAT(Earn(0.000004), ElementsAre(std::string("client_ad_revenue ") + reported));
  }
  EXPECT_EQ(Slot<Preferences>().GetString("VNT_AppsFlyer_RevenueReminder"), "0.000002");
  EXPECT_EQ(Slot<Preferences>().GetString("VNT_AppsFlyer_CumulativeRevenue"), "0.00001");
}

TEST_F(AttributionTest, PassesOneThresholdPerImpressionOfTheListFirstUsed) {
  SDK::Init();
  EXPECT_THAT(Earn(0.051), ElementsAre("client_ad_revenue 0.05100", "ccrtcumulative 0.05000"));
  // Comes too late to count, as the first impression has fixed the list.
  SetRemote(R"({"ccrtcumulative_thresholds": [1]})");
  EXPECT_EQ(Earn(0.018).size(), 1);
  // The total is now 0.110, past 0.07, 0.09 and 0.11 at once. Only the step from 0.05 to 0.07 is
  // reported, and each later impression catches up by one.
  EXPECT_THAT(Earn(0.041), ElementsAre("client_ad_revenue 0.04100", "ccrtcumulative 0.02000"));
  for (const int events : {2, 2, 1}) EXPECT_EQ(Earn(0).size(), events) << "0.09 and 0.11 are reached, 0.13 is not";
}

TEST_F(AttributionTest, AfterTheFirstDayRevenueGoesOnlyToTheAnalyticsService) {
  SetRemote(R"({"appsflyer_client_ad_revenue_threshold": 0.1, "ccrtcumulative_thresholds": [5]})");
  SDK::Init();
  EXPECT_THAT(Earn(0.1), Contains("CustomClientRevenueThresholdReached"));
  // The custom threshold was passed before and is not reported twice.
  EXPECT_EQ(Earn(0.1).size(), 1);

  GoToDay(1);
  // A banner does not count as a return to the game, so no retention event gets in the way of the
  // empty list.
  EXPECT_THAT(Earn(5, "banner"), IsEmpty());
  const auto last = Slot<ExternalAnalyticsStandIn>().events.Take().back();
  EXPECT_EQ(last.name, "ccrtcumulative");
  EXPECT_EQ(std::get<double>(last.parameters.at("revenue")), 5);
  // 0.1 + 0.1 + 5: revenue still adds up after the first day.
  EXPECT_EQ(SDK::Attribution().CumulativeRevenue(), Decimal(52, 1));
}

TEST_F(AttributionTest, TheCustomThresholdIsComparedExactly) {
  SetRemote(R"({"appsflyer_client_ad_revenue_threshold": 1000, "ccrtcumulative_thresholds": [5000]})");
  SDK::Init();
  // The first impression makes 999.99999 and the second exactly 1000, a difference that rounding
  // in floating point could blur.
  Slot<Preferences>().SetString("VNT_AppsFlyer_CumulativeRevenue", "999.99998");
  EXPECT_THAT(Earn(0.00001), ElementsAre("client_ad_revenue 0.00001"));
  EXPECT_THAT(Earn(0.00001), ElementsAre("client_ad_revenue 0.00001", "CustomClientRevenueThresholdReached"));
}

TEST_F(AttributionTest, CopesWithAnEmptyThresholdListAndDamagedPreferences) {
  SetRemote(R"({"ccrtcumulative_thresholds": []})");
  SDK::Init();
  auto& preferences = Slot<Preferences>();
  preferences.SetString("VNT_AppsFlyer_RevenueReminder", "much");
  preferences.SetString("VNT_AppsFlyer_CumulativeRevenue", "");
  preferences.SetString("VNT_AppsFlyer_DaysRetentionTargetReached", "[]");
  preferences.SetInt("VNT_AppsFlyer_ReachedThresholdsCount", -3);
  // Unreadable amounts and a negative count are taken as zero, and an empty list gives way to the
  // default one, which begins at 0.05.
  EXPECT_THAT(Earn(0.05), ElementsAre("client_ad_revenue 0.05000", "ccrtcumulative 0.05000"));
}

TEST_F(AttributionTest, CountsTheDaysOnWhichAnAdWasSeen) {
  // This timeframe turns the revenue events off, so the lists below hold nothing but retention
  // events.
  SetRemote(R"({"appsflyer_client_ad_revenue_timeframe": -99,
                "appsflyer_retention_event_settings": {"target_return_times": 5, "target_timeframe": 9}})");
  SDK::Init();
  const std::pair<int, Texts> days[] = {
      {-2, {}},
      {1, {"retention_d1", "cumulative_ret_d1"}},
      {1, {}},
      {3, {"retention_d3"}},
      {7, {"retention_d7"}},
      {8, {"cumulative_ret_dx"}},
      {9, {}},
      {15, {}},
  };
  GoToDay(2);
  EXPECT_THAT(Earn(0, "banner"), IsEmpty());
  for (const auto& [day, expected] : days) {
    GoToDay(day);
    EXPECT_EQ(Earn(0), expected) << "day " << day;
  }
}

}  // namespace
}  // namespace zen
