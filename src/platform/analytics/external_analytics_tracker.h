#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "platform/analytics/ad_revenue.h"
#include "platform/analytics/analytics_tracker.h"

namespace zen {

/// Passes events on to the outside analytics service. What comes before the service is available is dropped.
class ExternalAnalyticsTracker final : public AnalyticsTracker {
 public:
  static constexpr std::size_t EventNameMaxLength = 40;

  void Init() override;
  std::string AdaptEventName(std::string_view name) const override;
  void SetUserProperty(const std::string& key, const std::string& value) override;

  static void SendAdRevenue(const AdRevenue& impression);
  static void SendCcrtCumulativeEvent(const AdRevenue& impression, double threshold);
  static void SendCctrEvent(const AdRevenue& impression, double cumulativeRevenue);

  /// Sets a key of the service's crash reports once its dependency check is over, however that ended.
  static Task<> SetCrashServiceMetadata(std::string key, std::string value);

 private:
  void LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) override;
  Task<> CheckDependencies();
  static void OnIdfaForceRefreshed();
};

}  // namespace zen
