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
  AdProvider* Main() const { return main_.get(); }
  PostBidProvider* PostBid() const { return postBid_.get(); }
  std::shared_ptr<IAdUnit> PostBidUnit() const { return postBid_ ? postBid_->Unit() : nullptr; }
  bool IsPostBid(const IAdUnit& unit) const { return postBid_ && unit.Mediation == postBid_->Name(); }

  /// Lists the providers' present units. The configuration may let each kind stand in for the other.
  void InitAdUnits();
  const AdUnits& Interstitials() const { return interstitials_; }
  const AdUnits& RewardedVideos() const { return rewardedVideos_; }
  std::shared_ptr<IAdUnit> Find(const std::string& adUnitId) const;
  void CheckExpiry() const;

  /// A loaded post-bid ad is preferred, until too many have been shown in a row.
  std::shared_ptr<IAdUnit> PickInterstitial() const;
  std::shared_ptr<IAdUnit> PickRewardedVideo() const;
  void NoteInterstitialImpression(const AdInfo& adInfo);

 private:
  AdManager& manager_;
  std::unique_ptr<AdProvider> main_;
  std::unique_ptr<PostBidProvider> postBid_;
  AdUnits interstitials_, rewardedVideos_;
  int consecutivePostbidAdsShown_ = 0;
};

}  // namespace zen
