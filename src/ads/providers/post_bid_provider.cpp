/*
 * Sets up the single post-bid interstitial unit, whose id and floor are worked out from the
 * current config whenever they are read.
 */
#include "ads/providers/post_bid_provider.h"

#include <algorithm>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"

namespace zen {

Task<> PostBidProvider::Init(AdManager& manager) {
  AdProvider::Init(manager);
  const auto adUnitId = [this] {
    const auto& config = Manager().Config().PostBid;
    return PlatformHelper::GetId(config.GoogleIOSId, config.GoogleAndroidId);
  };
  AddInterstitial("postbid", std::make_unique<AdUnitSettings>(adUnitId, [this] { return AdjustedCpmFloor(); }));
  SetInitialized(true);
  return {};
}

float PostBidProvider::AdjustedCpmFloor() const {
  const auto& config = Manager().Config().PostBid;
  const float multiplier = config.CpmMultiplier + config.CpmMultiplierStep * static_cast<float>(CpmAdjustmentSteps);
  // With a multiplier of 1.2, a step of 0.1 and 3 steps, 1.5 results; a maximum of 1.4 caps it.
  return CpmFloor * std::min(multiplier, config.MaxCpmMultiplier);
}

}  // namespace zen
