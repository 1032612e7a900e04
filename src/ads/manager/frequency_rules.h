#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/manager/ads_config.h"
#include "ads/manager/date_time_with_pause.h"

namespace zen {

/// Keeps interstitials apart, by the time since earlier ads and by counters that the app registers.
class FrequencyRules {
 public:
  explicit FrequencyRules(const AdsConfig& config) : config_(config) {}

  /// Every rule is checked, and logged, even when the answer is already known.
  bool Allow(const Vantor::Ads::FrequencyRestrictions& restrictions) const;

  void InterstitialAllowed(const std::string& placement);
  void RewardedVideoShown(const std::string& placement);

  void RegisterCustomCounter(const std::string& key, std::function<int()> value);
  void UnregisterCustomCounter(const std::string& key) { customCounters_.erase(key); }

 private:
  struct CustomCounter {
    void UpdateCachedValue() { cachedValue = valueAccessFunc(); }

    std::function<int()> valueAccessFunc;
    /// The value when it was last reset.
    int cachedValue = 0;
  };

  bool CheckGroupRules(const Vantor::Ads::Group& group) const;
  bool CheckRule(const Vantor::Ads::Rule& rule) const;
  bool CheckTimeBasedRule(const Vantor::Ads::Rule& rule) const;
  bool CheckCustomRule(const Vantor::Ads::Rule& rule) const;
  /// Seconds since the latest ad of those placements; infinite when there was none.
  float TimeFrom(const std::vector<std::string>& placements, BackgroundTime background) const;
  void ResetCustomCounters();
  /// Resets only the counters that a selected rule, of any placement, names.
  void UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Vantor::Ads::Rule&)>& selects);

  const AdsConfig& config_;
  std::map<std::string, DateTimeWithPause> interstitialShownTimes_, rewardedShownTimes_;
  int interstitialShownCount_ = 0;
  std::map<std::string, CustomCounter> customCounters_;
};

}  // namespace zen
