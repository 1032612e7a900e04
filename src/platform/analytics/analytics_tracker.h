#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "platform/analytics/event.h"

namespace zen {

/// Somewhere that events go.
class IAnalyticsTracker {
 public:
  virtual ~IAnalyticsTracker() = default;
  /// Without a timestamp, the event happened now.
  virtual void LogEvent(Event event, std::optional<DateTime> timestamp) = 0;
};

class AnalyticsTracker : public Object, public IAnalyticsTracker {
 public:
  void LogEvent(Event event, std::optional<DateTime> timestamp) override {
    event.Name = AdaptEventName(event.Name);
    LogEventImplementation(event, timestamp);
  }

  /// A tracker whose start throws gets no events in this run.
  virtual void Init() {}
  /// The name in the form that the tracker's service accepts.
  virtual std::string AdaptEventName(std::string_view name) const { return std::string(name); }
  virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}

 protected:
  virtual void LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) = 0;
};

}  // namespace zen
