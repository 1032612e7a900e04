#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/manager/ads_config.h"
#include "ads/manager/frequency_rules.h"
#include "ads/providers/ad_info.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace zen {

/// Decides whether a placement may show an interstitial now: all the registered restrictions have to agree.
class PlacementGate {
 public:
  using Restriction = std::function<bool(const std::string& placement)>;

  static constexpr char NewcomersIntertstitialCountPrefsKey[] = "VNT_AdConfig_NewcomersIntertstitialCount";

  PlacementGate(const AdsConfig& config, FrequencyRules& frequency);
  PlacementGate(const PlacementGate&) = delete;
  PlacementGate& operator=(const PlacementGate&) = delete;

  /// For later checks a pass counts as a shown interstitial, even if no ad then starts.
  bool CheckIfInterstitialAvailableForPlacement(const std::string& placement, std::optional<AdInfo> adInfo);

  /// One that replaces another takes its place in the order.
  void RegisterInterstitialRestriction(const std::string& analyticsKey, Restriction restriction);
  void UnregisterInterstitialRestriction(const std::string& analyticsKey) {
    interstitialRestrictions_.erase(analyticsKey);
  }

 private:
  bool RunRestrictions(const std::string& placement) const;
  bool CheckNewcomersRestrictions(const Vantor::Ads::Placement& rules);
  bool CheckFrequencyRestrictions(const Vantor::Ads::Placement& rules);
  bool CheckProbabilityRestrictions(const Vantor::Ads::Placement& rules);
  bool CheckInterstitialCpmRestriction(const Vantor::Ads::Placement& rules);

  const AdsConfig& config_;
  FrequencyRules& frequency_;
  Random random_;
  /// The ad on offer in the check that is running.
  std::optional<AdInfo> interstitialAdInfo_;
  OrderedMap<std::string, Restriction> interstitialRestrictions_;
};

}  // namespace zen
