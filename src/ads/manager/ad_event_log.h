#pragma once

#include <string>

#include "ads/manager/ad_inventory.h"
#include "engine/core/date_time.h"
#include "platform/analytics/payload.h"

namespace zen {

/// Sends the ad events to analytics, each with the provider's name and the state of the device's memory.
class AdEventLog {
 public:
  AdEventLog(const AdManager& manager, const AdInventory& inventory) : manager_(manager), inventory_(inventory) {}

  void Log(const std::string& name, Payload payload = {}) const;

 private:
  const AdManager& manager_;
  const AdInventory& inventory_;
};

/// The entries that describe an ad: "adunit", "network", "creative_id" and "revenue".
Payload AdEntries(const AdInfo& adInfo);
double MillisecondsSince(DateTime start);
/// Tells install attribution, and then the outside analytics service, what an impression earned.
void ReportAdRevenue(const std::string& providerName, const AdInfo& adInfo, const std::string& format);

}  // namespace zen
