#pragma once

#include <string>

#include "ads/manager/ad_event_log.h"
#include "ads/manager/ad_kind.h"

namespace zen {

/// Reports the shows of one kind. Every event carries the payload of the latest show, as far as it has grown.
class AdShowReport {
 public:
  AdShowReport(const AdKind& kind, AdManager& manager, const AdInventory& inventory, const AdEventLog& events)
      : kind_(kind), manager_(manager), inventory_(inventory), events_(events) {}

  /// Begins a show, with or without a unit to show.
  void Called(const std::string& placement, const IAdUnit* unit, SharedPayload payload);
  void Started(const IAdUnit& unit);
  /// The paid impression, with its revenue and the milestones that it reaches.
  void Impression(const AdInfo& adInfo);
  void Clicked() { Log(kind_.events.click); }
  void Closed(Payload entries = {});
  void FailedToDisplay(const ErrorInfo& error) { Log(kind_.events.failedToDisplay, {{"error", error.Message}}); }
  /// The entries stay in the payload.
  void Log(const std::string& name, const Payload& entries = {});

  DateTime ShownTime() const;

 private:
  bool IsMilestone(int impressions) const;

  const AdKind& kind_;
  AdManager& manager_;
  const AdInventory& inventory_;
  const AdEventLog& events_;
  SharedPayload payload_;
};

}  // namespace zen
