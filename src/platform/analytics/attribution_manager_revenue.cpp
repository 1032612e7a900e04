/*
 * Turns paid ad impressions into attribution events. SendAdRevenue first books the amount in the
 * preferences, then lets the cumulative thresholds, the single custom threshold and the retention
 * days check what has been reached. Counters and flags in the preferences keep milestones from
 * being sent again after a restart. Revenue events stop when the timeframe after the install ends,
 * but the booking and the retention events go on.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/system/preferences.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/analytics/external_analytics_tracker.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

// These keys name values already stored on devices, so even the odd spelling has to stay: under a
// new key the carried remainder would be lost.
constexpr char kRemainderKey[] = "VNT_AppsFlyer_RevenueReminder";
constexpr char kCumulativeRevenueKey[] = "VNT_AppsFlyer_CumulativeRevenue";
constexpr char kCustomThresholdReachedKey[] = "VNT_AppsFlyer_CustomClientRevenueThresholdReached";
constexpr char kReachedThresholdsCountKey[] = "VNT_AppsFlyer_ReachedThresholdsCount";
constexpr char kSavedRevenueThresholdsKey[] = "VNT_AppsFlyer_SavedRevenueThresholds";
constexpr char kDaysRetentionTargetReachedKey[] = "VNT_AppsFlyer_DaysRetentionTargetReached";
constexpr char kCustomRetentionEventWasSentKey[] = "VNT_AppsFlyer_CustomRetentionEventWasSent";

/// The service takes amounts of this many places; what is finer is carried over to the next impression.
constexpr int kReportedPlaces = 5;
constexpr int RetentionEventsTimeIntervalInDays = 7;
constexpr int MaximumRetentionTimeframe = 15;

/// Asks for impressions on so many days, up to so many days after the install.
struct AttributionCustomRetentionEventSettings {
  int TargetReturnTimes = 0;
  int TargetTimeFrame = 0;

  void Fields(auto& field) {
    field("target_return_times", TargetReturnTimes);
    field("target_timeframe", TargetTimeFrame);
  }
};

/// A damaged amount counts as nothing, and is overwritten by the next impression.
Decimal StoredAmount(const char* key) {
  return Decimal::TryParse(Slot<Preferences>().GetString(key)).value_or(Decimal(0, 1));
}

/// The steps from each revenue threshold to the next. Never empty; the last one repeats.
std::vector<Decimal> ThresholdSteps() {
  // A saved list comes first, then the remote one, then the built-in steps of 0.05 and 0.02, which
  // put the thresholds at 0.05, 0.07, 0.09 and so on.
  auto steps = PrefsEx::GetObject<std::vector<Decimal>>(kSavedRevenueThresholdsKey);
  if (steps.empty()) steps = SDK::RemoteConfig().Get<std::vector<Decimal>>("ccrtcumulative_thresholds");
  return steps.empty() ? std::vector{Decimal(5, 2), Decimal(2, 2)} : steps;
}

/// `days` tells for each day since the install whether it had an impression.
bool MeetsCustomRetention(const std::vector<bool>& days, int today) {
  const auto target =
      SDK::RemoteConfig().GetObject<AttributionCustomRetentionEventSettings>("appsflyer_retention_event_settings");
  if (!target || target->TargetTimeFrame < today) return false;
  // Day 0 counts too, so a timeframe of 7 covers eight flags; with 3 return times, impressions on
  // days 0, 2 and 5 meet the target on day 5. The check above leaves a timeframe of at least
  // `today`, which is not negative, and widening before the addition keeps the largest int from
  // overflowing.
  const auto timeframe = days | std::views::take(std::ptrdiff_t{target->TargetTimeFrame} + 1);
  return std::ranges::count(timeframe, true) >= target->TargetReturnTimes;
}

}  // namespace

// With 0.000005 carried over, an impression of 0.001236 makes 0.001241: 0.00124 is reported and
// 0.000001 carried on. The cumulative sum is stored before the threshold checks because they read
// it back through CumulativeRevenue().
void AttributionManager::SendAdRevenue(const AdRevenue& impression) {
  const Decimal total = Decimal::FromDouble(impression.Revenue) + StoredAmount(kRemainderKey);
  const Decimal reported = total.Floor(kReportedPlaces);
  PrefsEx::SetDecimal(kRemainderKey, total - reported);
  PrefsEx::SetDecimal(kCumulativeRevenueKey, CumulativeRevenue() + reported);
  SendRevenueEvent("client_ad_revenue", reported);

  SendCcrtCumulativeEvent(impression);
  SendCctrEvent(impression);
  if (impression.AdFormat != "banner") SendRetentionEvent();
}

void AttributionManager::SendEventWithinAdRevenueTimeframe(const std::string& name,
                                                           const std::optional<TextPayload>& values) {
  if (!AdRevenueTimeframeEnded()) SendEvent(name, values);
}

// The comparison is strict, so at exactly the configured number of hours the timeframe is still
// open.
bool AttributionManager::AdRevenueTimeframeEnded() const {
  const Seconds age = DateTime::UtcNow() - SDK::Stats().InstallDate();
  return age / 1h > SDK::RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_timeframe", 24);
}

// Both times are cut to their dates first: an install at 23:00 is on day 1 two hours later.
int AttributionManager::RetentionDay() const {
  return static_cast<int>((DateTime::UtcNow().Date() - SDK::Stats().InstallDate().Date()) / std::chrono::days(1));
}

Decimal AttributionManager::CumulativeRevenue() const { return StoredAmount(kCumulativeRevenueKey); }

void AttributionManager::SendRevenueEvent(const std::string& name, Decimal amount) {
  SendEventWithinAdRevenueTimeframe(
      name, TextPayload{{"af_currency", "USD"}, {"af_revenue", amount.ToFixed(kReportedPlaces)}});
}

// Handles at most one threshold per impression. If an impression passes several, the following
// impressions send the others one by one. After the timeframe the threshold still counts as
// reached and goes to the external tracker, but SendRevenueEvent sends nothing.
void AttributionManager::SendCcrtCumulativeEvent(const AdRevenue& impression) {
  const std::vector<Decimal> steps = ThresholdSteps();
  const int reached = std::max(0, Slot<Preferences>().GetInt(kReachedThresholdsCountKey));
  const int index = std::min(reached, static_cast<int>(steps.size()) - 1);
  const Decimal step = steps[index];
  // Sums the steps up to `index` and adds the last one again for each threshold reached beyond the
  // list. With steps 0.05 and 0.02 and three reached, `index` is 1 and the target is 0.02 * 2 +
  // 0.05 + 0.02 = 0.11.
  const Decimal target = std::accumulate(steps.begin(), steps.begin() + index + 1, step * (reached - index));
  if (CumulativeRevenue() < target) return;

  PrefsEx::Increment(kReachedThresholdsCountKey);
  ExternalAnalyticsTracker::SendCcrtCumulativeEvent(impression, step.ToDouble());
  SendRevenueEvent("ccrtcumulative", step);
  // From the first threshold on, later remote lists no longer apply to this install.
  PrefsEx::SetObject(kSavedRevenueThresholdsKey, steps);
}

void AttributionManager::SendCctrEvent(const AdRevenue& impression) {
  const Decimal cumulative = CumulativeRevenue();
  const float threshold =
      SDK::RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_threshold", 50);
  // The threshold is taken with the digits that its float holds, so that exactly 0.1 reaches 0.1.
  const auto exactThreshold = Decimal::TryParse(fmt::format("{:.7g}", threshold));
  // The float nearest to 0.1 is about 0.1000000015, which a sum of exactly 0.1 would miss; seven
  // digits print it as 0.1. If that text does not parse, the comparison falls back to doubles.
  const bool reached = exactThreshold ? cumulative >= *exactThreshold : cumulative.ToDouble() >= threshold;
  if (PrefsEx::GetBool(kCustomThresholdReachedKey) || !reached) return;
  ExternalAnalyticsTracker::SendCctrEvent(impression, cumulative.ToDouble());
  SendEventWithinAdRevenueTimeframe("CustomClientRevenueThresholdReached", TextPayload());
  PrefsEx::SetBool(kCustomThresholdReachedKey, true);
}

// Acts on the first counted impression of each day from 0 to 14; a clock set back before the
// install counts as day 0. The day is saved before anything is sent, so later impressions that day
// stop at the flag.
void AttributionManager::SendRetentionEvent() {
  const int today = std::max(0, RetentionDay());
  if (today >= MaximumRetentionTimeframe) return;
  auto days = PrefsEx::GetObject<std::vector<bool>>(kDaysRetentionTargetReachedKey);
  // Pads a missing or shorter list with false, so that indexing by `today` stays in range.
  days.resize(MaximumRetentionTimeframe);
  if (days[today]) return;
  days[today] = true;
  PrefsEx::SetObject(kDaysRetentionTargetReachedKey, days);

  if (today >= 1 && today <= RetentionEventsTimeIntervalInDays) {
    SendEvent(fmt::format("retention_d{}", today), std::nullopt);
    // Checks the days before today, as today's flag has just been set. On day 3 it looks at days
    // 0, 1 and 2, so a missed day 0 rules out every cumulative event.
    const bool everyDay = std::ranges::all_of(days | std::views::take(today), std::identity());
    if (everyDay) SendEvent(fmt::format("cumulative_ret_d{}", today), std::nullopt);
  }
  if (MeetsCustomRetention(days, today) && !PrefsEx::GetBool(kCustomRetentionEventWasSentKey)) {
    SendEvent("cumulative_ret_dx", std::nullopt);
    PrefsEx::SetBool(kCustomRetentionEventWasSentKey, true);
  }
}

}  // namespace zen
