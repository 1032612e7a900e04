/*
 * Forwards events to install attribution if their adapted name, in lower case, is on a list read
 * once in Init; before that the list is empty and no event passes. Purchases bypass the list.
 */
#include "platform/analytics/attribution_analytics_tracker.h"

#include <vector>

#include "engine/core/text.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

// The array wins whenever it is present, even if empty; the comma-separated text is read only
// without it.
std::vector<std::string> ReadAllowList() {
  RemoteConfig& config = SDK::RemoteConfig();
  if (auto list = config.GetObjectsArray<std::string>("appsflyer_event_allowlist")) return *list;
  const std::string names = config.GetString("appsflyer_event_whitelist").value_or("");
  if (names.empty()) return {};
  return Split(names, ',');
}

}  // namespace

void AttributionAnalyticsTracker::Init() {
  SDK::Attribution().Init();
  for (std::string& name : ReadAllowList()) allowed_.insert(std::move(name));
}

// "_Level Up's " becomes "Level_Ups", so its entry in the list has to be "level_ups".
std::string AttributionAnalyticsTracker::AdaptEventName(std::string_view name) const {
  return ReplaceAll(ReplaceAll(Trim(name, "_ "), " ", "_"), "'", "");
}

void AttributionAnalyticsTracker::LogEventImplementation(const Event& event, std::optional<DateTime>) {
  if (allowed_.contains(ToLower(event.Name))) SDK::Attribution().SendEvent(event.Name, TextPayload());
}

void AttributionAnalyticsTracker::LogInAppPurchaseRevenue(const std::string& currencyIsoCode, Decimal revenue,
                                                          const std::string& contentType) {
  SDK::Attribution().SendPurchaseEvent(currencyIsoCode, revenue, contentType);
}

}  // namespace zen
