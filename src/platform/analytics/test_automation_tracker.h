#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_tracker.h"

namespace zen {

/// Keeps every event as a JSON text for an outside test tool, which installs it with `Analytics::SetTrackers`.
class TestAutomationTracker final : public AnalyticsTracker {
 public:
  /// The events since the last call.
  static std::vector<std::string> GetLoggedEvents();

 private:
  void LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) override;
};

}  // namespace zen
