#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/analytics/analytics_tracker.h"
#include "platform/core/decimal.h"

namespace zen {

/// Starts install attribution, and passes it the bare names of the events that the remote allow-list held at the start.
class AttributionAnalyticsTracker final : public AnalyticsTracker {
 public:
  void Init() override;
  std::string AdaptEventName(std::string_view name) const override;

  static void LogInAppPurchaseRevenue(const std::string& currencyIsoCode, Decimal revenue,
                                      const std::string& contentType);

 private:
  void LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) override;

  /// Compared with an event's name in lower case.
  std::set<std::string> allowed_;
};

}  // namespace zen
