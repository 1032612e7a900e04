#include "platform/analytics/external_analytics_tracker.h"

#include "platform/analytics/analytics.h"
#include "platform/device/idfa_helper.h"
#include "standins/analytics_stand_ins.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Parameters = ExternalAnalyticsClient::Parameters;

class ExternalAnalyticsTest : public PlatformTest {
 protected:
  static ExternalAnalyticsStandIn& Service() { return Slot<ExternalAnalyticsStandIn>(); }
  static auto Named(std::string name) { return Field(&ExternalAnalyticsStandIn::Entry::name, name); }

  static void Launch() {
    SDK::Init();
    // The time lets the start-up events arrive, and Take then discards them. Without both, the
    // exact lists expected below would also hold start-up events.
    RunFor(1.5s);
    Service().events.Take();
  }
};

TEST_F(ExternalAnalyticsTest, AdaptsNamesAndValuesToTheService) {
  Launch();
  // Each character that is no letter or digit becomes one underscore, so " [" and "]-" both give
  // two.
  SDK::Analytics().LogEvent("Level Complete [Hard]-1", {{"flag", true},
                                                        {"money", Decimal(5, 2)},
                                                        {"short", std::uint16_t{7}},
                                                        {"byte", std::uint8_t{7}},
                                                        {"huge", std::uint64_t{8}},
                                                        {"none", nullptr},
                                                        {"real", 0.5F},
                                                        {"map", PayloadValue::FromJson({{"a", 1}})},
                                                        {"text", "x"}});
  // Fifty characters go in and forty come out: long names are cut, not refused.
  SDK::Analytics().LogEvent(std::string(50, 'n'));
  const auto sent = Service().events.Take();
  ASSERT_THAT(sent, ElementsAre(Named("Level_Complete__Hard__1"), Named(std::string(40, 'n'))));
  // The decimal, the byte, the null and the map are left out without costing the event. A bool
  // travels as the text "True", and the 64-bit unsigned 8 as the floating-point 8.0.
  EXPECT_EQ(sent[0].parameters,
            (Parameters{{"flag", "True"}, {"short", 7}, {"huge", 8.0}, {"real", 0.5}, {"text", "x"}}));
}

TEST_F(ExternalAnalyticsTest, ReportsRevenueAndTheTrackingOptIn) {
  Launch();
  ExternalAnalyticsTracker::SendAdRevenue({"mediator", "network", "unit", "banner", 0.25});
  IDFAHelper::ForceRefresh();
  RunFor(1.5s);
  const auto sent = Service().events.Take();
  // One revenue report yields five client events and then ad_impression, so index 5 below is the
  // impression. The opt-in comes last, from the forced refresh.
  ASSERT_THAT(sent, ElementsAre(Named("client_ad_revenue"), Named("client_ad_revenue_2"), Named("client_ad_revenue_3"),
                                Named("client_ad_revenue_4"), Named("client_ad_revenue_5"), Named("ad_impression"),
                                Named("user_att_opt_in")));
  EXPECT_EQ(sent[5].parameters, (Parameters{{"ad_platform", "mediator"},
                                            {"ad_source", "network"},
                                            {"ad_unit_name", "unit"},
                                            {"ad_format", "banner"},
                                            {"value", 0.25},
                                            {"currency", "USD"}}));
}

TEST_F(ExternalAnalyticsTest, ForwardsOnlyOnceTheServiceIsAvailableButSetsCrashKeysEitherWay) {
  for (const bool available : {true, false}) {
    const CompletionSource<bool> check;
    Service().dependencyCheck = check.GetTask();
    SDK::Init();
    // Set while the check is still open: the key must be held back now and still turn up once the
    // check ends, even with a negative answer.
    SDK::SetCrashMetadata("last_ad", "banner");
    EXPECT_THAT(Service().events.Take(), IsEmpty());
    EXPECT_THAT(Slot<CrashStandIn>().keys, IsEmpty());

    // No frame runs between this and the expectations, so the outcome has to take effect at once.
    check.Complete(available);
    SDK::Analytics().LogEvent("Later");
    SDK::Analytics().SetUserProperty("tier", "gold");
    EXPECT_EQ(Service().collecting, available);
    EXPECT_EQ(Service().events.Take().size(), available ? 1 : 0);
    EXPECT_EQ(Service().userProperties.contains("tier"), available);
    EXPECT_EQ(Slot<CrashStandIn>().keys["last_ad"], "banner");
    Restart();
  }
}

}  // namespace
}  // namespace zen
