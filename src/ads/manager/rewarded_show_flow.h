#pragma once

#include "ads/manager/ad_show_flow.h"

namespace zen {

/// Rewarded videos need no leave from the placement rules, and end with whether the reward was earned.
class RewardedShowFlow final : public AdShowFlow {
 public:
  RewardedShowFlow(AdManager& manager, AdsConfigManager& config, AdInventory& inventory, AdShowReport& report)
      : AdShowFlow(kRewardedKind, manager, config, inventory, report) {}

 private:
  Completion ChooseCompletion(const AdData& data) override {
    LogUnit(*data.AdUnit);
    return [this](const Running& show, bool rewarded) { Finish(show, rewarded); };
  }
  void Record(const Running& show) override { config_.Frequency().RewardedVideoShown(show.data.Placement); }
};

}  // namespace zen
