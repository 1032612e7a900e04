/*
 * Simulates an ad source whose loads, failures, clicks and expiries are triggered by the Debug
 * methods. A request only records its id; a later DebugLoad or DebugFailToLoad call raises the
 * event that a unit waits for. Shows raise their events and call the completion synchronously,
 * using the ad info stored by the last load. Init publishes the instance, makes the units and
 * becomes ready after a short delay.
 */
#include "ads/providers/dummy_ad_provider.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "ads/providers/interstitial_ad_unit.h"
#include "engine/core/waits.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

constexpr char kFailure[] = "FAILED";

struct LatestDummy {
  Ref<DummyAdProvider> provider;
};

// The lambdas capture the pointers, not the text, so the keys and the default id must outlive the
// settings. The callers here pass literals and static constants.
std::unique_ptr<AdUnitSettings> RemoteSettings(const char* idKey, const char* defaultId, const char* floorKey) {
  return std::make_unique<AdUnitSettings>(
      [=] { return SDK::RemoteConfig().GetStringWithExplicitDefaultValue(idKey, defaultId).value_or(""); },
      [=] { return SDK::RemoteConfig().GetFloatWithExplicitDefaultValue(floorKey, kNoCpmFloor); });
}

}  // namespace

Ref<DummyAdProvider> DummyAdProvider::Instance() { return Slot<LatestDummy>().provider; }

Task<> DummyAdProvider::Init(AdManager& manager) {
  // Set before the delay, so Instance already returns this provider while it is still getting
  // ready.
  Slot<LatestDummy>().provider = this;
  // The manager must be known before the next line, which reads its configuration.
  AdProvider::Init(manager);
  ReloadInterstitialAdUnits();
  CreateRewardedVideo("default", RemoteSettings("ads_dummy_rewarded_id", kRewardedId, "ads_rewarded_cpm_floor"));
  return BecomeReady();
}

Task<> DummyAdProvider::BecomeReady() {
  // The units exist during this wait, but one that is requested now stays idle, because
  // Initialized is still false.
  co_await RealDelay(50ms);
  SetInitialized(true);
}

void DummyAdProvider::ReloadInterstitialAdUnits() {
  DropInterstitials();
  // A configured list replaces the two default units entirely. If it is present but has no
  // entries, the provider has no interstitial units.
  if (const auto& entries = Manager().Config().MediationInterstitials) {
    for (const auto& entry : *entries) {
      // Id and floor are copied, so these units keep their values until the next reload, unlike
      // those made with RemoteSettings.
      AddInterstitial(entry.Tag, std::make_unique<AdUnitSettings>([id = entry.AndroidAdUnitId] { return id; },
                                                                  [floor = entry.CpmFloor] { return floor; }));
    }
    return;
  }
  constexpr const char* kFloorKey = "ads_interstitial_cpm_floor";
  // Added first, so it stands ahead of "default" in the waterfall. Both read the same floor key.
  AddInterstitial("high", RemoteSettings("ads_dummy_highvalue_interstitial_id", "", kFloorKey));
  AddInterstitial("default", RemoteSettings("ads_dummy_interstitial_id", kInterstitialId, kFloorKey));
}

void DummyAdProvider::RequestInterstitial(const std::string& adUnitId, float, const AdUnitSettings&) {
  // One request is remembered at a time; a newer one overwrites it.
  requestedInterstitial_ = adUnitId;
}

void DummyAdProvider::RequestRewardedVideo(const std::string& adUnitId, float) { requestedRewardedVideo_ = adUnitId; }

void DummyAdProvider::ShowInterstitial(const std::string&, std::function<void()> completed) {
  // The flags are reset before any event is raised, so a subscriber can already set them for the
  // following show. If both are set, the failure wins and the click is dropped.
  if (const NextShow show = std::exchange(nextInterstitial_, {}); show.fails) {
    InterstitialAdFailedToDisplay.Raise({kInterstitialId, kFailure});
  } else {
    InterstitialAdShown.Raise(InterstitialAdInfo);
    if (show.clicked) InterstitialAdClicked.Raise(InterstitialAdInfo);
    InterstitialAdHidden.Raise(InterstitialAdInfo);
  }
  completed();
}

void DummyAdProvider::ShowRewardedVideo(const std::string&, std::function<void(bool)> completed) {
  if (const NextShow show = std::exchange(nextRewardedVideo_, {}); show.fails) {
    RewardedAdFailedToDisplay.Raise({kRewardedId, kFailure});
  } else {
    RewardedAdShown.Raise(RewardedVideoAdInfo);
    if (show.clicked) RewardedAdClicked.Raise(RewardedVideoAdInfo);
    RewardedAdHidden.Raise(RewardedVideoAdInfo);
  }
  completed(true);
}

void DummyAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, InterstitialAdUnit& unit) {
  // A mark is used up only by a loaded unit. For one that is not loaded, the check returns before
  // the erase and the mark waits for a later check.
  if (!unit.IsLoaded || expired_.erase(adUnitId) == 0) return;
  unit.IsLoaded = false;
  InterstitialAdExpired.Raise();
}

bool DummyAdProvider::RequestInterstitialReceived(const std::string& adUnitId) {
  // The exchange clears the record before the comparison. After a request for "a", asking for "b"
  // gives false, and asking for "a" next gives false too. With no request recorded, the result is
  // false.
  return std::exchange(requestedInterstitial_, std::nullopt) == adUnitId;
}

bool DummyAdProvider::RequestRewardedVideoReceived(const std::string& adUnitId) {
  return std::exchange(requestedRewardedVideo_, std::nullopt) == adUnitId;
}

void DummyAdProvider::DebugLoadInterstitial(const std::string& adUnitId, AdInfo adInfo) {
  // The id argument overrides the one in the ad info, because units ignore events that carry
  // another id.
  adInfo.AdUnit = adUnitId;
  // Stored before the event, since a subscriber may show the ad at once and the show reports this
  // info.
  InterstitialAdInfo = adInfo;
  InterstitialAdLoaded.Raise(adInfo);
}

void DummyAdProvider::DebugLoadRewardedVideo(const std::string& adUnitId, AdInfo adInfo) {
  adInfo.AdUnit = adUnitId;
  RewardedVideoAdInfo = adInfo;
  RewardedAdLoaded.Raise(adInfo);
}

void DummyAdProvider::DebugFailToLoadInterstitial(const std::string& adUnitId) {
  InterstitialAdFailedToLoad.Raise({adUnitId, kFailure});
}

void DummyAdProvider::DebugFailToLoadRewardedVideo(const std::string& adUnitId) {
  RewardedAdFailedToLoad.Raise({adUnitId, kFailure});
}

}  // namespace zen
