#pragma once

#include <optional>
#include <string>

#include "ads/manager/ads_config.h"

namespace zen {

class AdManager;

/// Gives chosen interstitials of a process to our own campaigns, within their daily and lifetime limits.
class CrossPromotions {
 public:
  CrossPromotions(const AdsConfig& config, const AdManager& manager) : config_(config), manager_(manager) {}

  /// The unit of the first campaign that qualifies for the next interstitial.
  std::optional<std::string> InterstitialAdUnitOverride() const;
  /// Counts it for every campaign with that unit. Throws when a count cannot be saved.
  void InterstitialShown(const std::string& adUnitId) const;

  /// None for an id that would name another file: such a campaign never qualifies and is never counted.
  static std::optional<std::string> LimitsKeyForCrossPromo(const Vantor::Ads::CrossPromo& promo);

 private:
  const AdsConfig& config_;
  const AdManager& manager_;
};

}  // namespace zen
