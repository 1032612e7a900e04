#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/providers/ad_info.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/banner.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace zen {

class AdManager;
class IAdUnit;
class InterstitialAdUnit;
class RewardedVideoAdUnit;

/// Whoever works with a unit shares it: its provider may drop it from inside its own completion or expiry.
using AdUnits = std::vector<std::shared_ptr<IAdUnit>>;

/// One source of ads. Every provider promises:
/// - a load result names the id that was requested;
/// - a show ends in exactly one call of its completion, after the hidden or the failed-to-display event;
/// - an expiry check that finds the ad gone clears the unit's IsLoaded, then raises the expired event.
class AdProvider : public Object {
 public:
  virtual std::string Name() const = 0;
  /// What the manager's debug lines begin with.
  virtual std::string LogPrefix() const { return {}; }

  /// An override calls this first, then makes its units; it ends, with Initialized set, when ads can be requested.
  virtual Task<> Init(AdManager& manager);
  virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
  /// Throws before Init.
  AdManager& Manager() const { return *manager_; }

  /// Builds the interstitial units anew, at the start of every fresh request cycle.
  virtual void ReloadInterstitialAdUnits() {}
  virtual void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const AdUnitSettings& settings) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) = 0;
  virtual void CheckIfInterstitialExpired(const std::string& adUnitId, InterstitialAdUnit& unit) = 0;

  virtual void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor) = 0;
  /// The completion is told whether the player earned the reward.
  virtual void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completed) = 0;
  virtual void CheckIfRewardedVideoExpired(const std::string& adUnitId, RewardedVideoAdUnit& unit) = 0;

  virtual void ShowBanner(BannerPosition position, float cpmFloor) = 0;
  virtual void HideBanner() = 0;
  virtual BannerType GetBannerType() const { return BannerType::Banner; }

  /// May be called before Init.
  virtual void SetGDPRConsentStatus(bool /*consent*/) {}
  virtual void ShowMediationDebugger() {}

  /// In the order of the waterfall.
  AdUnits Interstitials;
  std::shared_ptr<IAdUnit> RewardedVideo;
  /// Names a cross-promotion unit that the next interstitial uses in place of the configured one.
  std::function<std::optional<std::string>()> InterstitialAdUnitOverride;

  /// "Shown" is the paid impression.
  Signal<const AdInfo&> InterstitialAdLoaded, InterstitialAdShown, InterstitialAdClicked, InterstitialAdHidden;
  Signal<const ErrorInfo&> InterstitialAdFailedToLoad, InterstitialAdFailedToDisplay;
  Signal<> InterstitialAdExpired;
  Signal<const AdInfo&> RewardedAdLoaded, RewardedAdShown, RewardedAdClicked, RewardedAdHidden;
  Signal<const ErrorInfo&> RewardedAdFailedToLoad, RewardedAdFailedToDisplay;
  Signal<> RewardedAdExpired;
  Signal<const AdInfo&> BannerAdLoaded, BannerAdClicked;

 protected:
  /// Destroys the interstitial units and empties their list.
  void DropInterstitials();
  /// Appends a unit to the waterfall.
  void AddInterstitial(std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings);
  void CreateRewardedVideo(std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings);

 private:
  Ref<AdManager> manager_;
  bool initialized_ = false;
};

}  // namespace zen
