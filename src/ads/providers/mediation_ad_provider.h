#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ads/providers/ad_provider.h"
#include "ads/providers/header_bidder.h"
#include "ads/providers/mediation_banner.h"
#include "ads/providers/mediation_client.h"

namespace zen {

class MediationAdUnitSettings final : public AdUnitSettings {
 public:
  using AdUnitSettings::AdUnitSettings;

  /// Whether the mediation service may by itself try a failed load again.
  bool AutoRetryEnabled = true;
};

/// The main provider: interstitials, rewarded videos and banners through the mediation service, with header bids.
/// A show takes the place of a pending one of its kind.
class MediationAdProvider : public AdProvider {
 public:
  std::string Name() const override { return "max"; }
  std::string LogPrefix() const override;
  /// Waits for the mediation service, however long that takes.
  Task<> Init(AdManager& manager) override;

  void ReloadInterstitialAdUnits() override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const AdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) override;
  void CheckIfInterstitialExpired(const std::string& adUnitId, InterstitialAdUnit& unit) override;

  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completed) override;
  void CheckIfRewardedVideoExpired(const std::string& adUnitId, RewardedVideoAdUnit& unit) override;

  void ShowBanner(BannerPosition position, float cpmFloor) override;
  void HideBanner() override { banner_.Hide(); }
  BannerType GetBannerType() const override;

  void SetGDPRConsentStatus(bool consent) override { MediationClient::Installed().SetHasUserConsent(consent); }
  void ShowMediationDebugger() override { MediationClient::Installed().ShowDebugger(); }

 private:
  struct PendingShow {
    std::function<void(bool)> completed;
    bool rewardEarned = false;
  };

  /// The provider's events of one full-screen format.
  struct Events {
    const Signal<const AdInfo&>&loaded, &shown, &clicked, &hidden;
    const Signal<const ErrorInfo&>&failedToLoad, &failedToDisplay;
  };

  void DisableSequentialLoadingForAdUnits() const;
  void StartClient() const;
  void Relay(MediationClient::Callbacks::AdSignal& callback, const Signal<const AdInfo&>& event);
  void Relay(MediationClient::Format format, const Events& events, PendingShow& show);

  CompletionSource<> initCompletion_;
  PendingShow interstitial_, rewardedVideo_;
  HeaderBidder bidder_;
  MediationBanner banner_{bidder_};
};

}  // namespace zen
