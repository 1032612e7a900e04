/*
 * Holds the providers and the lists of ad units built from them, and picks the unit to show.
 * SetProviders has to come before InitAdUnits, which reads both providers. Lookups and picks then
 * work on the lists, while impressions feed the count that limits post-bid ads in a row.
 */
#include "ads/manager/ad_inventory.h"

#include <algorithm>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "engine/core/guarded.h"

namespace zen {
namespace {

AdUnits Joined(AdUnits first, const AdUnits& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::shared_ptr<IAdUnit> PickByRevenue(const AdUnits& units) {
  std::shared_ptr<IAdUnit> best;
  for (const auto& unit : units) {
    if (unit->IsLoaded && (!best || unit->AdInfo.Revenue > best->AdInfo.Revenue)) best = unit;
  }
  if (best) return best;
  const auto configured = std::ranges::find_if(units, &IAdUnit::IsConfigured);
  return configured != units.end() ? *configured : nullptr;
}

}  // namespace

void AdInventory::SetProviders(std::unique_ptr<AdProvider> main, std::unique_ptr<PostBidProvider> postBid) {
  adProvider_ = std::move(main);
  postbidAdProvider_ = std::move(postBid);
}

void AdInventory::InitAdUnits() {
  // A provider may have no rewarded unit; the list is then empty and holds no null pointer.
  const AdUnits rewarded = adProvider_->RewardedVideo ? AdUnits{adProvider_->RewardedVideo} : AdUnits{};
  for (const auto& unit : adProvider_->Interstitials) unit->RequestSlotId = manager_.Stats.InterstitialSlotId;
  for (const auto& unit : postbidAdProvider_->Interstitials)
    unit->RequestSlotId = manager_.Stats.PostbidInterstitialSlotId;
  for (const auto& unit : rewarded) unit->RequestSlotId = manager_.Stats.RewardedSlotId;

  const AdsConfig& config = manager_.Config();
  // Post-bid units come first, so they win a tie in revenue and are the first fallback when
  // nothing is loaded.
  interstitialAdUnits_ = Joined(postbidAdProvider_->Interstitials, adProvider_->Interstitials);
  if (config.EnableRewardedInsteadInterstitial) interstitialAdUnits_ = Joined(interstitialAdUnits_, rewarded);
  rewardedVideoAdUnits_ =
      config.EnableInterstitialInsteadRewarded ? Joined(rewarded, adProvider_->Interstitials) : rewarded;
}

std::shared_ptr<IAdUnit> AdInventory::Find(const std::string& adUnitId) const {
  // Units that are not configured have no id, and are nobody's to find.
  if (adUnitId.empty()) return nullptr;
  // A unit may stand in both lists; the entries point to the same object, so the first match will
  // do.
  const AdUnits units = Joined(interstitialAdUnits_, rewardedVideoAdUnits_);
  const auto found = std::ranges::find(units, adUnitId, &IAdUnit::AdUnitId);
  return found != units.end() ? *found : nullptr;
}

void AdInventory::CheckExpiry() const {
  // An expiry starts a new request, which rebuilds the lists, so the walk is over a copy.
  for (const auto& unit : Joined(interstitialAdUnits_, rewardedVideoAdUnits_)) Guarded([&] { unit->CheckIfExpired(); });
}

std::shared_ptr<IAdUnit> AdInventory::PickInterstitial() const {
  const int limit = manager_.Config().PostBid.ConsecutiveAdsLimit;
  const auto postBid = PostBidUnit();
  // A negative limit means no limit. With a limit of 2, the post-bid unit goes first until two
  // have been shown in a row; after that it merely competes on revenue with the others.
  if (postBid && postBid->IsLoaded && (limit < 0 || consecutivePostbidAdsShown_ < limit)) return postBid;
  return PickByRevenue(interstitialAdUnits_);
}

std::shared_ptr<IAdUnit> AdInventory::PickRewardedVideo() const { return PickByRevenue(rewardedVideoAdUnits_); }

void AdInventory::NoteInterstitialImpression(const AdInfo& adInfo) {
  const auto unit = Find(adInfo.AdUnit);
  // Any other impression, including one whose unit is not found, starts the count again at zero.
  consecutivePostbidAdsShown_ = unit && IsPostBid(*unit) ? consecutivePostbidAdsShown_ + 1 : 0;
}

}  // namespace zen
