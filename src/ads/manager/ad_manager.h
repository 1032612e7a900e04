#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "ads/manager/ad_controllers.h"
#include "ads/manager/ad_show_result.h"
#include "ads/manager/ad_stats.h"
#include "ads/manager/shared_payload.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "platform/core/sdk.h"

namespace zen {

class IAdProviderFactory;
class IAdUnit;
struct AdsConfig;

/// The one way to interstitials, rewarded videos and banners: `SDK::Ads()`.
///
///     if (co_await SDK::Ads().ShowRewardedVideo("hint", {{"level", 3}})) GiveHint();
///     SDK::Ads().ShowInterstitial("game_over", Tied(*this, [this] { Restart(); }));
///
/// A show's callback runs exactly once: when the ad is over, or before the call returns if none starts. That may be
/// after the caller's scene has ended, so tie it to its owner. While one ad is on screen, no other starts.
///
/// The work is done by the classes in `Parts`. They call back through the virtual functions, so an override takes
/// effect inside the manager too.
class AdManager : public Object {
 public:
  using Completed = std::function<void()>;
  /// Told whether the player earned the reward.
  using RewardedCompleted = std::function<void(bool)>;
  using AdUnitPtr = std::shared_ptr<IAdUnit>;

  /// How long the first start of an install waits for the remote configuration before it chooses a provider.
  static constexpr Seconds MediationInitMaxDelay{20};

  /// Makes a `Manager` the one behind `SDK::Ads()`, unless the present one has been started.
  template <std::derived_from<AdManager> Manager>
  static void Install() {
    if (!SDK::Ads().Started()) SDK::Set<AdManager>(std::make_unique<Manager>());
  }
  /// Lets `SDK::Init` start the manager, and the game server switch on its debug log.
  static void InstallHooks();

  AdManager();
  ~AdManager() override;

  virtual void Init();
  /// Init has run, though the providers may not be ready.
  bool Started() const { return started_; }
  /// Until then every show fails, and a banner is only remembered.
  bool Initialized() const { return initialized_; }

  virtual AdShowResult ShowInterstitial(const std::string& placement, SharedPayload customAnalyticsParams = {});
  virtual AdShowResult ShowInterstitial(const std::string& placement, Completed completed,
                                        SharedPayload customAnalyticsParams = {});
  virtual AdShowResult ShowRewardedVideo(const std::string& placement, SharedPayload customAnalyticsParams = {});
  virtual AdShowResult ShowRewardedVideo(const std::string& placement, RewardedCompleted completed,
                                         SharedPayload customAnalyticsParams = {});
  /// Null, and `completed` is not called, when the placement is refused.
  std::unique_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& placement,
                                                                      Completed completed = {},
                                                                      SharedPayload customAnalyticsParams = {});
  std::unique_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& placement,
                                                                  RewardedCompleted completed = {},
                                                                  SharedPayload customAnalyticsParams = {});

  virtual void ShowBanner();
  /// The position goes to the banner controller, and the default one ignores it.
  void ShowBanner(BannerPosition position);
  void HideBanner();
  BannerType GetBannerType() const;

  /// The provider has such units, and they are not switched off remotely.
  bool InterstitialAdsAvailable() const;
  bool RewardedVideoAdsAvailable() const;
  bool HasCachedInterstitial() const;
  bool HasCachedRewardedVideo() const;

  /// See ads_config.h. What the app writes into it is lost at the next remote update.
  AdsConfig& Config();
  /// For the rules of type "custom". A key that is taken keeps its counter.
  void RegisterCustomCounter(const std::string& key, std::function<int()> value);
  void UnregisterCustomCounter(const std::string& key);
  /// The restriction is given a placement, and says whether that may show an interstitial.
  void RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                             std::function<bool(const std::string&)> restriction);
  void UnregisterCustomInterstitialRestriction(const std::string& analyticsKey);

  /// When the last one started, in this run or an earlier one; DateTime::Min() if none ever has.
  DateTime InterstitialShownTime() const;
  DateTime RewardedShownTime() const;
  int InterstitialImpressionLifetimeCount() const { return Stats.InterstitialImpressionLifetimeCount(); }
  int RewardedImpressionLifetimeCount() const { return Stats.RewardedImpressionLifetimeCount(); }
  int ImpressionLifetimeCount() const { return Stats.ImpressionLifetimeCount(); }

  bool DebugLogsEnabled() const;
  void SetDebugLogsEnabled(bool enabled);
  void ShowMediationDebugger();
  void UpdateGDPRConsentStatus(bool consent);
  static void RestartAudio();
  static std::string TimestampForCrashMetadata();

  /// Starts or continues the walk down the waterfall.
  virtual void RequestInterstitial();
  virtual void RequestInterstitial(AdUnitPtr unit);
  virtual void RequestRewardedVideo();
  virtual void RequestRewardedVideo(AdUnitPtr unit);
  /// The best loaded unit; else the first that is configured; else null.
  virtual AdUnitPtr PickInterstitialAdUnit();
  virtual AdUnitPtr PickRewardedVideoAdUnit();

  virtual void AdProvider_InterstitialAdShown(const AdInfo& adInfo);
  virtual void AdProvider_InterstitialAdClicked(const AdInfo& adInfo);
  virtual void AdProvider_InterstitialAdHidden(const AdInfo& adInfo);
  virtual void AdProvider_InterstitialAdLoaded(const AdInfo& adInfo);
  virtual void AdProvider_InterstitialAdFailedToLoad(const ErrorInfo& error);
  virtual void AdProvider_InterstitialAdFailedToDisplay(const ErrorInfo& error);
  virtual void AdProvider_InterstitialAdExpired();
  virtual void AdProvider_RewardedAdShown(const AdInfo& adInfo);
  virtual void AdProvider_RewardedAdClicked(const AdInfo& adInfo);
  virtual void AdProvider_RewardedAdHidden(const AdInfo& adInfo);
  virtual void AdProvider_RewardedAdLoaded(const AdInfo& adInfo);
  virtual void AdProvider_RewardedAdFailedToLoad(const ErrorInfo& error);
  virtual void AdProvider_RewardedAdFailedToDisplay(const ErrorInfo& error);
  virtual void AdProvider_RewardedAdExpired();
  virtual void AdProvider_BannerAdClicked(const AdInfo& adInfo);
  virtual void AdProvider_BannerAdLoaded(const AdInfo& adInfo);

  Signal<> InitializeCompleted;

  /// Of this process: requests sent, shows that passed the placement rules, and ads that started.
  int InterstitialRequestCount = 0, InterstitialShowCount = 0, InterstitialShowSuccessCount = 0;
  int RewardedRequestCount = 0, RewardedShowCount = 0, RewardedShowSuccessCount = 0;

  /// A replacement takes effect at its next use; the factory is used once, by the start-up.
  AdStats Stats;
  std::shared_ptr<IAdProviderFactory> AdProviderFactory;
  std::shared_ptr<IInterstitialController> InterstitialController;
  std::shared_ptr<IBannerController> BannerController;
  std::shared_ptr<IAdBlocker> AdBlocker;

 protected:
  /// Runs once, when the providers are ready and just before Initialized turns true.
  virtual void OnInitialized() { InitializeCompleted.Raise(); }

 private:
  struct Parts;

  Task<> StartProviders();
  void CreateProviders();
  /// Passes the stored consent decision, and every later one, to the provider.
  void FollowConsent();
  void ListenToProviders();

  std::unique_ptr<Parts> parts_;
  bool started_ = false;
  bool initialized_ = false;
};

}  // namespace zen
