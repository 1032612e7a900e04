/*
 * Ties an ad unit to the rewarded-video calls of its provider: a request carries AdUnitId and
 * CpmFloor, while the expiry check also hands over the unit itself.
 */
#pragma once

#include "ads/providers/ad_unit.h"

namespace zen {

class RewardedVideoAdUnit final : public IAdUnit {
 public:
  RewardedVideoAdUnit(AdProvider& provider, std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings);

  std::string AnalyticsType() const override { return "rewarded"; }
  void CheckIfExpired() override { Provider().CheckIfRewardedVideoExpired(AdUnitId, *this); }
  void Show(std::function<void(bool)> completed) override;

 private:
  void SendRequest() override { Provider().RequestRewardedVideo(AdUnitId, CpmFloor); }
};

}  // namespace zen
