/*
 * Drives the interstitial request cycle over the main provider's units in waterfall order. A
 * failed unit hands over to the next configured one, while a loaded one ends the walk, sets the
 * post-bid price floor and asks for a post-bid ad. The post-bid unit keeps a retry count of its
 * own, so its failures don't disturb the walk through the waterfall.
 */
#include "ads/manager/interstitial_loader.h"

#include <algorithm>

#include "platform/core/logs.h"

namespace zen {

void InterstitialLoader::RunCycle() {
  AdProvider* main = inventory_.Main();
  if (!main || !main->Initialized()) return;
  if (std::ranges::any_of(main->Interstitials, &IAdUnit::IsLoaded)) return RequestPostBid();
  if (std::ranges::any_of(main->Interstitials, &IAdUnit::IsLoading)) return;
  // Units are rebuilt only between walks, because nextUnit_ is an index into the current list.
  if (nextUnit_ == 0) {
    main->ReloadInterstitialAdUnits();
    inventory_.InitAdUnits();
  }
  if (std::ranges::any_of(main->Interstitials, &IAdUnit::IsConfigured)) RequestNextInterstitial();
}

void InterstitialLoader::Request(const std::shared_ptr<IAdUnit>& unit) {
  if (!unit) return;
  const auto postBid = inventory_.PostBidUnit();
  Send(*unit, postBid && postBid->AdUnitId == unit->AdUnitId ? postbidInterstitialRetryRequestCount_ : retryCount_);
}

void InterstitialLoader::OnLoaded(const AdInfo& adInfo) {
  const auto unit = ReportLoaded(adInfo);
  if (!unit) return;
  PostBidProvider& postBid = *inventory_.PostBid();
  // A loaded post-bid unit moves the adjustment up one step and a failed one moves it down, never
  // below 0.
  if (inventory_.IsPostBid(*unit)) {
    ++postBid.CpmAdjustmentSteps;
    postbidInterstitialRetryRequestCount_ = 0;
    return;
  }
  nextUnit_ = 0;
  retryCount_ = 0;
  postBid.CpmFloor = static_cast<float>(adInfo.Revenue) * kImpressionsPerCpm;
  RequestPostBid();
}

void InterstitialLoader::OnFailedToLoad(const ErrorInfo& error) {
  const auto unit = ReportFailedToLoad(error);
  if (!unit) return;
  if (!inventory_.IsPostBid(*unit)) return RequestNextInterstitial();
  int& steps = inventory_.PostBid()->CpmAdjustmentSteps;
  steps = std::max(steps - 1, 0);
  RetryPostBid();
}

void InterstitialLoader::RequestNextInterstitial() {
  const AdUnits& waterfall = inventory_.Main()->Interstitials;
  while (nextUnit_ < waterfall.size()) {
    // The index moves on before the request, so a failure report continues with the following unit
    // instead of repeating this one.
    if (const auto& unit = waterfall[nextUnit_++]; unit->IsConfigured()) return manager_.RequestInterstitial(unit);
  }
  nextUnit_ = 0;
  Retry();
}

void InterstitialLoader::RequestPostBid() {
  const auto unit = inventory_.PostBidUnit();
  if (!unit || !unit->IsConfigured()) return Logs::Info("[VNTSDK][Ads] Postbid adunit is not configured");
  manager_.RequestInterstitial(unit);
}

Task<> InterstitialLoader::RetryPostBid() {
  co_await WaitForRetry("postbid interstitial", ++postbidInterstitialRetryRequestCount_);
  // The unit is looked up after the wait, so the request goes to the one the inventory holds by
  // then.
  manager_.RequestInterstitial(inventory_.PostBidUnit());
}

}  // namespace zen
