/*
 * Requests the rewarded unit with the current retry count, which a reported load clears, while a
 * reported failure starts a retry.
 */
#pragma once

#include "ads/manager/ad_loader.h"

namespace zen {

/// Keeps the one rewarded unit loaded.
class RewardedLoader final : public AdLoader {
 public:
  RewardedLoader(AdManager& manager, const AdsConfigManager& config, AdInventory& inventory, const AdEventLog& events)
      : AdLoader(kRewardedKind, manager, config, inventory, events) {}

  void Request(const std::shared_ptr<IAdUnit>& unit) {
    if (unit) Send(*unit, retryCount_);
  }
  void OnLoaded(const AdInfo& adInfo) {
    // A load for which ReportLoaded returns nothing leaves the count as it is.
    if (ReportLoaded(adInfo)) retryCount_ = 0;
  }
  void OnFailedToLoad(const ErrorInfo& error) {
    if (ReportFailedToLoad(error)) Retry();
  }
};

}  // namespace zen
