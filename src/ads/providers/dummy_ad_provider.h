#pragma once

#include <optional>
#include <set>
#include <string>

#include "ads/providers/ad_provider.h"

namespace zen {

/// The test provider. It loads nothing until it is told to, and a show is over before the call returns.
class DummyAdProvider : public AdProvider {
 public:
  static constexpr char kInterstitialId[] = "dummy_interstitial";
  static constexpr char kRewardedId[] = "dummy_rewarded";

  /// The one whose Init started last.
  static Ref<DummyAdProvider> Instance();

  std::string Name() const override { return "dummy"; }
  Task<> Init(AdManager& manager) override;

  void ReloadInterstitialAdUnits() override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const AdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) override;
  void CheckIfInterstitialExpired(const std::string& adUnitId, InterstitialAdUnit& unit) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor) override;
  /// Always rewards, also after a failed display.
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completed) override;
  void CheckIfRewardedVideoExpired(const std::string&, RewardedVideoAdUnit&) override {}
  void ShowBanner(BannerPosition, float) override {}
  void HideBanner() override {}

  /// Whether the last request was for that id. Either way the request is forgotten.
  bool RequestInterstitialReceived(const std::string& adUnitId);
  bool RequestRewardedVideoReceived(const std::string& adUnitId);

  void DebugLoadInterstitial(const std::string& adUnitId = kInterstitialId, AdInfo adInfo = {});
  void DebugLoadRewardedVideo(const std::string& adUnitId = kRewardedId, AdInfo adInfo = {});
  void DebugFailToLoadInterstitial(const std::string& adUnitId = kInterstitialId);
  void DebugFailToLoadRewardedVideo(const std::string& adUnitId = kRewardedId);
  /// These four hold for the next show only.
  void DebugFailedToDisplayInterstitial() { nextInterstitial_.fails = true; }
  void DebugFailedToDisplayRewardedVideo() { nextRewardedVideo_.fails = true; }
  void DebugInvokeInterstitialAdClickedDuringShow() { nextInterstitial_.clicked = true; }
  void DebugInvokeRewardedAdClickedDuringShow() { nextRewardedVideo_.clicked = true; }
  /// The next expiry check finds that interstitial gone.
  void DebugExpireAdUnit(const std::string& adUnitId) { expired_.insert(adUnitId); }

  /// Of the ad that was loaded last.
  AdInfo InterstitialAdInfo, RewardedVideoAdInfo;

 private:
  struct NextShow {
    bool fails = false;
    bool clicked = false;
  };

  Task<> BecomeReady();

  std::optional<std::string> requestedInterstitial_, requestedRewardedVideo_;
  NextShow nextInterstitial_, nextRewardedVideo_;
  std::set<std::string> expired_;
};

}  // namespace zen
