/*
 * Passes the public calls, and the events of the providers, to the workers in `parts_`. A show is
 * prepared by the flow of its kind, which then shows, postpones or refuses it; only interstitials
 * are put to the placement gate here. Events of loading go to the loaders, those of a show to the
 * reports, and those of banners to the banner worker. The inventory has no main provider until the
 * start-up has built it, so methods that need one test for null first.
 */
#include "ads/manager/ad_manager.h"

#include <algorithm>
#include <utility>

#include "ads/manager/ad_manager_parts.h"
#include "engine/audio/audio.h"
#include "engine/core/date_format.h"
#include "platform/core/prefs_ex.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

constexpr char kDebugLogsKey[] = "VNT_AdManager_EnableDebugLogs";

// With no remote value the answer is true, so ads are on until the configuration turns them off.
bool RemotelyEnabled(std::string_view key) { return SDK::RemoteConfig().GetBoolWithExplicitDefaultValue(key, true); }

// Gives an interstitial's callback the signature that both flows take, and drops the reward flag.
// An empty callback must stay empty: wrapped in the lambda it would look set, and calling it would
// throw std::bad_function_call.
std::function<void(bool)> IgnoringReward(AdManager::Completed completed) {
  if (!completed) return {};
  return [completed = std::move(completed)](bool) { completed(); };
}

}  // namespace

// Goes through the virtual overload with an empty callback, so overriding that one covers this
// call too.
AdShowResult AdManager::ShowInterstitial(const std::string& placement, SharedPayload customAnalyticsParams) {
  return ShowInterstitial(placement, nullptr, std::move(customAnalyticsParams));
}

AdShowResult AdManager::ShowInterstitial(const std::string& placement, Completed completed,
                                         SharedPayload customAnalyticsParams) {
  InterstitialShowFlow& flow = parts_->interstitials;
  // Prepared before the gate is asked, because a refusal needs the data as well: Refuse gets the
  // same placement, callback and parameters as Show would.
  const AdData data = flow.Prepare(placement, IgnoringReward(std::move(completed)), std::move(customAnalyticsParams));
  return flow.PassesGate(data) ? flow.Show(data) : flow.Refuse(data, AdFailureReasons::PlacementRefused);
}

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, SharedPayload customAnalyticsParams) {
  return ShowRewardedVideo(placement, nullptr, std::move(customAnalyticsParams));
}

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, RewardedCompleted completed,
                                          SharedPayload customAnalyticsParams) {
  // No gate is asked between Prepare and Show, so the placement rules for interstitials do not
  // hold back a rewarded video here.
  RewardedShowFlow& flow = parts_->rewardedVideos;
  return flow.Show(flow.Prepare(placement, std::move(completed), std::move(customAnalyticsParams)));
}

std::unique_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedInterstitialWrapper(const std::string& placement,
                                                                               Completed completed,
                                                                               SharedPayload customAnalyticsParams) {
  InterstitialShowFlow& flow = parts_->interstitials;
  // Not const, unlike in ShowInterstitial, because Postpone takes the data over; a move from a
  // const object would copy it. The gate is asked now, when the wrapper is made. A refusal skips
  // Refuse, so the caller has to act on the null.
  AdData data = flow.Prepare(placement, IgnoringReward(std::move(completed)), std::move(customAnalyticsParams));
  return flow.PassesGate(data) ? flow.Postpone(std::move(data)) : nullptr;
}

std::unique_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedRewardedWrapper(const std::string& placement,
                                                                           RewardedCompleted completed,
                                                                           SharedPayload customAnalyticsParams) {
  RewardedShowFlow& flow = parts_->rewardedVideos;
  return flow.Postpone(flow.Prepare(placement, std::move(completed), std::move(customAnalyticsParams)));
}

// The controller is asked for its position at each call, so a replaced BannerController counts
// from the next one. It must not be null.
void AdManager::ShowBanner() { ShowBanner(BannerController->BannerPosition()); }
void AdManager::ShowBanner(BannerPosition position) { parts_->banners.Show(position); }
void AdManager::HideBanner() { parts_->banners.Hide(); }

BannerType AdManager::GetBannerType() const {
  const AdProvider* provider = parts_->inventory.Main();
  // Before the provider exists the answer is the plain banner type, so callers get a usable value
  // at any time.
  return provider ? provider->GetBannerType() : BannerType::Banner;
}

// Says that interstitials can be requested, not that one is ready; HasCachedInterstitial tells
// that. The provider is tested first, since the second test reads it. With two units and the
// remote switch off, the result is false.
bool AdManager::InterstitialAdsAvailable() const {
  const AdProvider* provider = parts_->inventory.Main();
  return provider && !provider->Interstitials.empty() && RemotelyEnabled("ads_interstitial_enabled");
}

bool AdManager::RewardedVideoAdsAvailable() const {
  const AdProvider* provider = parts_->inventory.Main();
  // The provider has a single rewarded unit, not a list, so a null pointer here means that there
  // is none.
  return provider && provider->RewardedVideo && RemotelyEnabled("ads_rewarded_video_enabled");
}

bool AdManager::HasCachedInterstitial() const {
  // Looks at the inventory's list and not at the provider's, so units standing in for this kind
  // count too. The list is empty until the start-up fills it, and any_of is then false. The
  // projection follows each shared_ptr, so the list must not hold null.
  return std::ranges::any_of(parts_->inventory.Interstitials(), &IAdUnit::IsLoaded);
}

bool AdManager::HasCachedRewardedVideo() const {
  return std::ranges::any_of(parts_->inventory.RewardedVideos(), &IAdUnit::IsLoaded);
}

AdsConfig& AdManager::Config() { return parts_->config.Config(); }

void AdManager::RegisterCustomCounter(const std::string& key, std::function<int()> value) {
  parts_->config.Frequency().RegisterCustomCounter(key, std::move(value));
}

void AdManager::UnregisterCustomCounter(const std::string& key) {
  parts_->config.Frequency().UnregisterCustomCounter(key);
}

void AdManager::RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                                      std::function<bool(const std::string&)> restriction) {
  // The analytics key also identifies the restriction: removing it later takes the same key.
  parts_->config.Gate().RegisterInterstitialRestriction(analyticsKey, std::move(restriction));
}

void AdManager::UnregisterCustomInterstitialRestriction(const std::string& analyticsKey) {
  parts_->config.Gate().UnregisterInterstitialRestriction(analyticsKey);
}

DateTime AdManager::InterstitialShownTime() const { return parts_->interstitialReport.ShownTime(); }
DateTime AdManager::RewardedShownTime() const { return parts_->rewardedReport.ShownTime(); }

// Read from the preferences each time, so there is no copy to keep in step with
// SetDebugLogsEnabled.
bool AdManager::DebugLogsEnabled() const { return PrefsEx::GetBool(kDebugLogsKey); }
void AdManager::SetDebugLogsEnabled(bool enabled) { PrefsEx::SetBool(kDebugLogsKey, enabled); }

void AdManager::ShowMediationDebugger() {
  if (AdProvider* provider = parts_->inventory.Main()) provider->ShowMediationDebugger();
}

// Reaches the main provider only. Without one the call does nothing and the value is not kept
// here; FollowConsent passes on the stored decision once the provider exists.
void AdManager::UpdateGDPRConsentStatus(bool consent) {
  if (AdProvider* provider = parts_->inventory.Main()) provider->SetGDPRConsentStatus(consent);
}

void AdManager::RestartAudio() { Slot<Audio>().RestartOutput(); }
// In UTC, so stamps from devices in different time zones can be compared.
std::string AdManager::TimestampForCrashMetadata() { return FormatDate(DateTime::UtcNow(), "yyyy-MM-dd HH:mm:ss"); }

// Without a unit the loader runs its cycle; the overload below asks for the one unit it is given.
void AdManager::RequestInterstitial() { parts_->interstitialLoader.RunCycle(); }
void AdManager::RequestInterstitial(AdUnitPtr unit) { parts_->interstitialLoader.Request(unit); }
void AdManager::RequestRewardedVideo(AdUnitPtr unit) { parts_->rewardedLoader.Request(unit); }

void AdManager::RequestRewardedVideo() {
  // Calls the virtual overload, so an override of that one sees these requests too. Before there
  // is a provider nothing is requested.
  if (const AdProvider* provider = parts_->inventory.Main()) RequestRewardedVideo(provider->RewardedVideo);
}

AdManager::AdUnitPtr AdManager::PickInterstitialAdUnit() { return parts_->inventory.PickInterstitial(); }
AdManager::AdUnitPtr AdManager::PickRewardedVideoAdUnit() { return parts_->inventory.PickRewardedVideo(); }

void AdManager::AdProvider_InterstitialAdShown(const AdInfo& adInfo) {
  parts_->interstitialReport.Impression(adInfo);
  // Keeps the count of post-bid ads in a row, which PickInterstitial goes by. Rewarded videos have
  // no such count, so their handler only reports.
  parts_->inventory.NoteInterstitialImpression(adInfo);
}

void AdManager::AdProvider_InterstitialAdClicked(const AdInfo&) { parts_->interstitialReport.Clicked(); }

void AdManager::AdProvider_InterstitialAdHidden(const AdInfo& adInfo) {
  // The key is sent in both cases: with a fixed text if the ad was blocked, else with an empty
  // value. PayloadValue() also gives both branches a common type.
  parts_->interstitialReport.Closed({{"close_reason", adInfo.AdBlocked ? "appharbr_close" : PayloadValue()}});
}

void AdManager::AdProvider_InterstitialAdLoaded(const AdInfo& adInfo) { parts_->interstitialLoader.OnLoaded(adInfo); }

void AdManager::AdProvider_InterstitialAdFailedToLoad(const ErrorInfo& error) {
  parts_->interstitialLoader.OnFailedToLoad(error);
}

void AdManager::AdProvider_InterstitialAdFailedToDisplay(const ErrorInfo& error) {
  parts_->interstitialReport.FailedToDisplay(error);
}

// An expired ad can no longer be shown, so after the event a new request goes out at once. It
// names no unit and leaves the choice to the loader's cycle.
void AdManager::AdProvider_InterstitialAdExpired() {
  parts_->interstitialReport.Log(AnalyticEvents::AdExpiredInterstitial);
  RequestInterstitial();
}

void AdManager::AdProvider_RewardedAdShown(const AdInfo& adInfo) { parts_->rewardedReport.Impression(adInfo); }
void AdManager::AdProvider_RewardedAdClicked(const AdInfo&) { parts_->rewardedReport.Clicked(); }
void AdManager::AdProvider_RewardedAdHidden(const AdInfo&) { parts_->rewardedReport.Closed(); }
void AdManager::AdProvider_RewardedAdLoaded(const AdInfo& adInfo) { parts_->rewardedLoader.OnLoaded(adInfo); }

void AdManager::AdProvider_RewardedAdFailedToLoad(const ErrorInfo& error) {
  parts_->rewardedLoader.OnFailedToLoad(error);
}

void AdManager::AdProvider_RewardedAdFailedToDisplay(const ErrorInfo& error) {
  parts_->rewardedReport.FailedToDisplay(error);
}

void AdManager::AdProvider_RewardedAdExpired() {
  parts_->rewardedReport.Log(AnalyticEvents::AdExpiredRewarded);
  // Through the virtual method, so an override of the request also governs the replacement of
  // expired ads.
  RequestRewardedVideo();
}

// Banners have no AdShowReport or AdLoader: one worker takes both their clicks and their loads.
void AdManager::AdProvider_BannerAdClicked(const AdInfo& adInfo) { parts_->banners.OnClicked(adInfo); }
void AdManager::AdProvider_BannerAdLoaded(const AdInfo& adInfo) { parts_->banners.OnLoaded(adInfo); }

}  // namespace zen
