/*
 * Describes the two kinds of full-screen ad as constant tables, so that one set of classes can
 * serve both. A worker keeps a reference to one table, takes its names, settings keys and event
 * names from there, and reaches the manager through member pointers, as in
 * `(manager_.*kind_.request)()`. The tables hold no running state: the counters they point to live
 * in the manager.
 */
#pragma once

#include "ads/manager/ad_manager.h"
#include "platform/analytics/analytic_events.h"

namespace zen {

/// What tells interstitials from rewarded videos, where both go through the same steps.
struct AdKind {
  /// In the log: "Show" + title, and "Loaded " + noun.
  const char *title, *noun;
  // Not interchangeable: for rewarded videos the first is "rewarded" and the second
  // "rewardedVideo".
  const char *adType, *revenueFormat;
  const char* shownTimeKey;
  // The remote key for the delay before the first request, and the seconds used without a remote
  // value: 0 for interstitials, 10 for rewarded videos.
  const char* prefetchDelayKey;
  float defaultPrefetchDelay;

  // C++20 wants designated initialisers in declaration order, so a member moved here must be moved
  // in both tables below.
  struct {
    const char *request, *loaded, *failedToLoad;
    const char *call, *notInitialized, *notEnabled, *stillLoading, *noAdToShow, *success;
    const char *impression, *click, *close, *failedToDisplay;
  } events;
  /// Whether the remote "analytics_milestones" can replace the usual milestones.
  bool remoteMilestones;

  // Pointers to members, not numbers: `++(manager.*requestCount)` raises the counter of whichever
  // manager is on the left.
  int AdManager::*requestCount, AdManager::*showCount, AdManager::*showSuccessCount;
  // A member of AdStats, so it is called on an AdStats object and not on the manager.
  int (AdStats::*countImpression)();
  bool (AdManager::*available)() const;
  // RequestInterstitial is overloaded, and this type picks the version without a unit. A call
  // through a pointer to a virtual method still reaches the override.
  void (AdManager::*request)();
  AdManager::AdUnitPtr (AdManager::*pick)();
  // These four cover a show. Loads and expiry have no entry here: the start-up connects their
  // handlers by name.
  void (AdManager::*onShown)(const AdInfo&);
  void (AdManager::*onClicked)(const AdInfo&);
  void (AdManager::*onHidden)(const AdInfo&);
  void (AdManager::*onFailedToDisplay)(const ErrorInfo&);
};

// `inline` makes this one object for the whole program. It lives until the program ends, so
// loaders can hold a reference to it.
inline constexpr AdKind kInterstitialKind{
    .title = "Interstitial",
    .noun = "interstitial",
    .adType = "interstitial",
    .revenueFormat = "interstitial",
    .shownTimeKey = "VNT_AdManager_InterstitialShownTime",
    .prefetchDelayKey = "ads_interstitial_prefetch_delay",
    .defaultPrefetchDelay = 0,
    .events = {.request = AnalyticEvents::AdRequestInterstitial,
               .loaded = AnalyticEvents::AdRequestSuccessInterstitial,
               .failedToLoad = AnalyticEvents::AdRequestFailedToLoadInterstitial,
               .call = AnalyticEvents::AdCallInterstitial,
               .notInitialized = AnalyticEvents::AdCallFailNotInitializedInterstitial,
               .notEnabled = AnalyticEvents::AdCallFailNotEnabledInterstitial,
               .stillLoading = AnalyticEvents::AdCallFailStillLoadingInterstitial,
               .noAdToShow = AnalyticEvents::AdCallFailNoAdToShowInterstitial,
               .success = AnalyticEvents::AdCallSuccessInterstitial,
               .impression = AnalyticEvents::AdImpressionInterstitial,
               .click = AnalyticEvents::AdClickInterstitial,
               .close = AnalyticEvents::AdCloseInterstitial,
               .failedToDisplay = AnalyticEvents::AdFailedToDisplayInterstitial},
    .remoteMilestones = true,
    .requestCount = &AdManager::InterstitialRequestCount,
    .showCount = &AdManager::InterstitialShowCount,
    .showSuccessCount = &AdManager::InterstitialShowSuccessCount,
    .countImpression = &AdStats::CountInterstitialImpression,
    .available = &AdManager::InterstitialAdsAvailable,
    .request = &AdManager::RequestInterstitial,
    .pick = &AdManager::PickInterstitialAdUnit,
    .onShown = &AdManager::AdProvider_InterstitialAdShown,
    .onClicked = &AdManager::AdProvider_InterstitialAdClicked,
    .onHidden = &AdManager::AdProvider_InterstitialAdHidden,
    .onFailedToDisplay = &AdManager::AdProvider_InterstitialAdFailedToDisplay,
};

// A member left out of such an initialiser silently becomes null, zero or false, so a new member
// of AdKind needs a line in both tables.
inline constexpr AdKind kRewardedKind{
    .title = "RewardedVideo",
    .noun = "rewarded video",
    .adType = "rewarded",
    .revenueFormat = "rewardedVideo",
    .shownTimeKey = "VNT_AdManager_RewardedShownTime",
    .prefetchDelayKey = "ads_rewarded_video_prefetch_delay",
    .defaultPrefetchDelay = 10,
    .events = {.request = AnalyticEvents::AdRequestRewarded,
               .loaded = AnalyticEvents::AdRequestSuccessRewarded,
               .failedToLoad = AnalyticEvents::AdRequestFailedToLoadRewarded,
               .call = AnalyticEvents::AdCallRewarded,
               .notInitialized = AnalyticEvents::AdCallFailNotInitializedRewarded,
               .notEnabled = AnalyticEvents::AdCallFailNotEnabledRewarded,
               .stillLoading = AnalyticEvents::AdCallFailStillLoadingRewarded,
               .noAdToShow = AnalyticEvents::AdCallFailNoAdToShowRewarded,
               .success = AnalyticEvents::AdCallSuccessRewarded,
               .impression = AnalyticEvents::AdImpressionRewarded,
               .click = AnalyticEvents::AdClickRewarded,
               .close = AnalyticEvents::AdCloseRewarded,
               .failedToDisplay = AnalyticEvents::AdFailedToDisplayRewarded},
    .remoteMilestones = false,
    .requestCount = &AdManager::RewardedRequestCount,
    .showCount = &AdManager::RewardedShowCount,
    .showSuccessCount = &AdManager::RewardedShowSuccessCount,
    .countImpression = &AdStats::CountRewardedImpression,
    .available = &AdManager::RewardedVideoAdsAvailable,
    .request = &AdManager::RequestRewardedVideo,
    .pick = &AdManager::PickRewardedVideoAdUnit,
    .onShown = &AdManager::AdProvider_RewardedAdShown,
    .onClicked = &AdManager::AdProvider_RewardedAdClicked,
    .onHidden = &AdManager::AdProvider_RewardedAdHidden,
    .onFailedToDisplay = &AdManager::AdProvider_RewardedAdFailedToDisplay,
};

}  // namespace zen
