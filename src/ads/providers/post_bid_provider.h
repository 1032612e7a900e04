#pragma once

#include <memory>

#include "ads/providers/ad_provider.h"

namespace zen {

/// A provider of one more interstitial, asked for at a floor that follows what the main provider's last one earns.
/// It has a single unit, whose ads never expire, and neither rewarded videos nor banners.
class PostBidProvider : public AdProvider {
 public:
  /// Makes the unit and is ready at once.
  Task<> Init(AdManager& manager) override;
  /// Null before Init.
  std::shared_ptr<IAdUnit> Unit() const { return Interstitials.empty() ? nullptr : Interstitials.front(); }

  void CheckIfInterstitialExpired(const std::string&, InterstitialAdUnit&) override {}
  void RequestRewardedVideo(const std::string&, float) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}
  void CheckIfRewardedVideoExpired(const std::string&, RewardedVideoAdUnit&) override {}
  void ShowBanner(BannerPosition, float) override {}
  void HideBanner() override {}

  /// What a thousand impressions of the main provider's last loaded interstitial earn.
  float CpmFloor = kNoCpmFloor;
  /// Up with every load and down with every failure; each step raises the floor's multiplier.
  int CpmAdjustmentSteps = 0;

 private:
  float AdjustedCpmFloor() const;
};

}  // namespace zen
