#pragma once

#include <cstddef>

#include "ads/manager/ad_loader.h"

namespace zen {

/// Tries the main provider's units one after another, and follows a load with a post-bid request at that ad's price.
class InterstitialLoader final : public AdLoader {
 public:
  InterstitialLoader(AdManager& manager, const AdsConfigManager& config, AdInventory& inventory,
                     const AdEventLog& events)
      : AdLoader(kInterstitialKind, manager, config, inventory, events) {}

  /// Goes on with the cycle, or starts a fresh one with newly built units.
  void RunCycle();
  void Request(const std::shared_ptr<IAdUnit>& unit);
  void OnLoaded(const AdInfo& adInfo);
  void OnFailedToLoad(const ErrorInfo& error);

 private:
  void RequestNextInterstitial();
  void RequestPostBid();
  Task<> RetryPostBid();

  /// The place in the waterfall after the unit that was requested last; 0 while no cycle runs.
  std::size_t nextUnit_ = 0;
  int postbidInterstitialRetryRequestCount_ = 0;
};

}  // namespace zen
