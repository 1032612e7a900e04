/*
 * Builds the manager and takes it from Init to its first requests. Init runs once and launches
 * StartProviders, a coroutine that creates the providers, passes on consent, waits for both to
 * initialise and lists their units. Only then does it mark the manager as ready, connect the
 * events and start loading. The steps build on each other, so their order matters.
 */
#include "ads/manager/ad_manager_parts.h"
#include "ads/providers/ad_provider_factory.h"
#include "engine/core/waits.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/logs.h"
#include "platform/core/sdk_stats.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {

AdManager& SDK::Ads() { return Service<AdManager>(); }

void AdManager::InstallHooks() {
  // Looks the manager up when the hook runs, so one put in place by Install in the meantime is the
  // one started.
  SDK::Hooks().StartAds = [] { SDK::Ads().Init(); };
  SDK::Hooks().EnableAdsDebugLogs = [] { SDK::Ads().SetDebugLogsEnabled(true); };
}

// Parts come first, because the default controllers are given its configuration.
AdManager::AdManager() : parts_(std::make_unique<Parts>(*this)) {
  AdProviderFactory = std::make_shared<DefaultAdProviderFactory>();
  InterstitialController = std::make_shared<DefaultInterstitialController>(parts_->config);
  BannerController = std::make_shared<DefaultBannerController>(parts_->config);
  AdBlocker = std::make_shared<DefaultAdBlocker>();
}

// Runs before `parts_` is destroyed. It is defined here because deleting Parts through unique_ptr
// needs the complete type.
AdManager::~AdManager() { Expire(); }

void AdManager::Init() {
  // A second call leaves here, so nothing is connected or created twice.
  if (std::exchange(started_, true)) return;
  SDK::LifecycleHelper().PauseStateChanged.Connect(*this, [this](bool paused, Seconds) {
    if (!paused) parts_->inventory.CheckExpiry();
  });
  Stats.Init();
  // Not awaited: Init returns while the providers may still be starting.
  StartProviders();
}

Task<> AdManager::StartProviders() {
  // On a first start, a fetch that ends after 3 seconds ends the wait there, and a slower one is
  // left behind at 20. Later starts do not wait.
  if (SDK::Stats().FirstStartup()) co_await WhenAny(SDK::RemoteConfig().FetchingTask(), Delay(MediationInitMaxDelay));
  CreateProviders();
  // Taken after that wait, so the logged time leaves it out.
  const DateTime startedAt = DateTime::UtcNow();
  // Before Init, so a stored decision reaches the main provider first.
  FollowConsent();

  Logs::Info("[VNTSDK][Ads] Waiting for ad provider to be initialized");
  co_await parts_->inventory.Main()->Init(*this);
  co_await parts_->inventory.PostBid()->Init(*this);
  parts_->events.Log(AnalyticEvents::AdManagerInitialized, {{"time", MillisecondsSince(startedAt)}});
  Logs::Info("[VNTSDK][Ads] Ad provider initalized");

  parts_->inventory.InitAdUnits();
  OnInitialized();
  initialized_ = true;
  // Before the prefetches, so that no result of theirs is missed.
  ListenToProviders();
  parts_->interstitialLoader.Prefetch();
  parts_->rewardedLoader.Prefetch();
  // Makes up for a banner that was asked for before the manager was ready.
  if (parts_->banners.ShouldBeShown()) ShowBanner();
}

void AdManager::CreateProviders() {
  auto main = AdProviderFactory->Create();
  // Must be set before `main` is moved into the inventory, which leaves the local pointer null.
  main->InterstitialAdUnitOverride = [this] { return parts_->config.CrossPromos().InterstitialAdUnitOverride(); };
  parts_->inventory.SetProviders(std::move(main), AdProviderFactory->CreatePostBid());
}

void AdManager::FollowConsent() {
  DataRegulationsManager& regulations = SDK::DataRegulations();
  if (regulations.HasGDPRConsentStatus()) UpdateGDPRConsentStatus(regulations.GDPRConsentStatus());
  regulations.GDPRConsentStatusChanged.Connect(*this, &AdManager::UpdateGDPRConsentStatus);
}

// What happens during a show comes through the unit that is shown instead.
void AdManager::ListenToProviders() {
  AdProvider& main = *parts_->inventory.Main();
  AdProvider& postBid = *parts_->inventory.PostBid();
  // Both providers load interstitials, so these two signals share their handlers. The others are
  // taken from the main provider only.
  for (AdProvider* provider : {&main, &postBid}) {
    provider->InterstitialAdLoaded.Connect(*this, &AdManager::AdProvider_InterstitialAdLoaded);
    provider->InterstitialAdFailedToLoad.Connect(*this, &AdManager::AdProvider_InterstitialAdFailedToLoad);
  }
  main.InterstitialAdExpired.Connect(*this, &AdManager::AdProvider_InterstitialAdExpired);
  main.RewardedAdLoaded.Connect(*this, &AdManager::AdProvider_RewardedAdLoaded);
  main.RewardedAdFailedToLoad.Connect(*this, &AdManager::AdProvider_RewardedAdFailedToLoad);
  main.RewardedAdExpired.Connect(*this, &AdManager::AdProvider_RewardedAdExpired);
  main.BannerAdClicked.Connect(*this, &AdManager::AdProvider_BannerAdClicked);
  main.BannerAdLoaded.Connect(*this, &AdManager::AdProvider_BannerAdLoaded);
}

}  // namespace zen
