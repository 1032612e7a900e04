#pragma once

#include <memory>
#include <string>

#include "ads/manager/ad_event_log.h"
#include "ads/manager/ad_kind.h"
#include "ads/manager/ads_config_manager.h"

namespace zen {

/// What loading is for either kind of ad: the first request, a request with its result, and retries.
class AdLoader : public Object {
 public:
  /// Makes the first request, once the app has run for as long as the remote configuration asks.
  Task<> Prefetch();

 protected:
  AdLoader(const AdKind& kind, AdManager& manager, const AdsConfigManager& config, AdInventory& inventory,
           const AdEventLog& events)
      : manager_(manager), inventory_(inventory), kind_(kind), config_(config), events_(events) {}

  /// Does nothing, and schedules no retry, when such ads are off or the unit is not idle and configured.
  void Send(IAdUnit& unit, int retryCount);
  /// These report a result, and give the unit that it is for; null, when the id is not one of ours.
  std::shared_ptr<IAdUnit> ReportLoaded(const AdInfo& adInfo) const;
  std::shared_ptr<IAdUnit> ReportFailedToLoad(const ErrorInfo& error) const;

  /// Requests this kind again after a wait, unless such a wait is running.
  Task<> Retry();
  /// The wait before the retry of that number, counted from 1.
  Task<> WaitForRetry(const std::string& what, int number) const;

  AdManager& manager_;
  AdInventory& inventory_;
  /// Since the last load.
  int retryCount_ = 0;

 private:
  static Payload ResultEntries(const IAdUnit& unit);

  const AdKind& kind_;
  const AdsConfigManager& config_;
  const AdEventLog& events_;
  bool retryPending_ = false;
};

}  // namespace zen
