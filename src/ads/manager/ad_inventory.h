#pragma once

#include <memory>
#include <string>

#include "ads/providers/ad_unit.h"
#include "ads/providers/post_bid_provider.h"

namespace zen {

/// The two providers, and the units that a show picks from.
class AdInventory {
 public:
  explicit AdInventory(AdManager& manager) : manager_(manager) {}

  void SetProviders(std::unique_ptr<AdProvider> main, std::unique_ptr<PostBidProvider> postBid);
  /// Null until the start-up has built them.
  AdProvider* Main() const { return adProvider_.get(); }
  PostBidProvider* PostBid() const { return postbidAdProvider_.get(); }
  std::shared_ptr<IAdUnit> PostBidUnit() const { return postbidAdProvider_ ? postbidAdProvider_->Unit() : nullptr; }
  bool IsPostBid(const IAdUnit& unit) const {
    return postbidAdProvider_ && unit.Mediation == postbidAdProvider_->Name();
  }

  /// Lists the providers' present units. The configuration may let each kind stand in for the other.
  void InitAdUnits();
  const AdUnits& Interstitials() const { return interstitialAdUnits_; }
  const AdUnits& RewardedVideos() const { return rewardedVideoAdUnits_; }
  std::shared_ptr<IAdUnit> Find(const std::string& adUnitId) const;
  void CheckExpiry() const;

  /// A loaded post-bid ad is preferred, until too many have been shown in a row.
  std::shared_ptr<IAdUnit> PickInterstitial() const;
  std::shared_ptr<IAdUnit> PickRewardedVideo() const;
  void NoteInterstitialImpression(const AdInfo& adInfo);

  /// From the start of a full-screen ad, of either kind, until its provider says that it is over.
  bool IsAdOnScreen() const { return adOnScreen_; }
  void SetAdOnScreen(bool onScreen) { adOnScreen_ = onScreen; }

 private:
  AdManager& manager_;
  std::unique_ptr<AdProvider> adProvider_;
  std::unique_ptr<PostBidProvider> postbidAdProvider_;
  AdUnits interstitialAdUnits_, rewardedVideoAdUnits_;
  int consecutivePostbidAdsShown_ = 0;
  bool adOnScreen_ = false;
};

}  // namespace zen
