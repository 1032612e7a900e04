#pragma once

#include "ads/providers/ad_unit.h"

namespace zen {

/// A cross-promotion that its provider names takes the place of its configured id. A show reports true unless the ad
/// failed to display.
class InterstitialAdUnit final : public IAdUnit {
 public:
  InterstitialAdUnit(AdProvider& provider, std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings);

  std::string AnalyticsType() const override { return "interstitial"; }
  void CheckIfExpired() override { Provider().CheckIfInterstitialExpired(AdUnitId, *this); }
  void Show(std::function<void(bool)> completed) override;

 private:
  std::string ConfiguredId() const override;
  void SendRequest() override { Provider().RequestInterstitial(AdUnitId, CpmFloor, Settings()); }
};

}  // namespace zen
