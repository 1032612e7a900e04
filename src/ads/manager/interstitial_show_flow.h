#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ads/manager/ad_show_flow.h"

namespace zen {

/// Interstitials pass the placement rules first, and now and then a post-bid one is followed at once by a second.
class InterstitialShowFlow final : public AdShowFlow {
 public:
  InterstitialShowFlow(AdManager& manager, AdsConfigManager& config, AdInventory& inventory, AdShowReport& report)
      : AdShowFlow(kInterstitialKind, manager, config, inventory, report) {}

  /// A rule that throws is logged, and refuses.
  bool PassesGate(const AdData& data) const;

 private:
  Completion ChooseCompletion(const AdData& data) override;
  void Record(const Running& show) override;
  void ShowSecond(const Running& first);
  std::int64_t BackToBackFrequency(const std::string& placement) const;

  /// For each placement, the interstitials still to finish before a pair.
  std::map<std::string, std::int64_t> impressionsBeforeBackToBack_;
};

}  // namespace zen
