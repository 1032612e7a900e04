#pragma once

#include "ads/manager/ads_config.h"
#include "ads/manager/cross_promotions.h"
#include "ads/manager/frequency_rules.h"
#include "ads/manager/placement_gate.h"
#include "engine/core/object.h"

namespace zen {

class AdManager;

/// Holds the ad configuration, read anew at every remote update, and the rules that follow from it.
class AdsConfigManager : public Object {
 public:
  explicit AdsConfigManager(const AdManager& manager);

  AdsConfig& Config() { return config_; }
  void UpdateConfig();

  PlacementGate& Gate() { return gate_; }
  FrequencyRules& Frequency() { return frequency_; }
  const CrossPromotions& CrossPromos() const { return crossPromos_; }
  /// The seconds to wait before the retry of that number, counted from 1.
  float GetRetryRequestTimeout(int retryCount) const;

 private:
  AdsConfig config_;
  FrequencyRules frequency_{config_};
  PlacementGate gate_{config_, frequency_};
  CrossPromotions crossPromos_;
};

}  // namespace zen
