#pragma once

#include <functional>
#include <vector>

#include "ads/manager/ad_manager.h"

namespace zen {

using AdsCondition = std::function<bool()>;
enum class LogicMode { Or, And };

/// Puts a gate before the interstitials of the open game: none in its first round or soon after the install, and then
/// only as often as its caps allow. In the lobby every one passes.
class ZentileAdManager : public AdManager {
 public:
  static constexpr char TimestampSaveKey[] = "VNT_AdManager_SubgameInterstitialShownTime";
  static constexpr char GameSaveKey[] = "VNT_AdManager_SubgameInterstitialShownGame";

  /// `SDK::Ads()`, when that is one of these.
  static Ref<ZentileAdManager> Instance() { return dynamic_cast<ZentileAdManager*>(&SDK::Ads()); }
  static bool AreConditionsMetOrEmpty(const std::vector<AdsCondition>& conditions, LogicMode mode);

  using AdManager::ShowInterstitial;
  AdShowResult ShowInterstitial(const std::string& placement, Completed completed,
                                SharedPayload customAnalyticsParams = {}) override;
  void AdProvider_InterstitialAdShown(const AdInfo& adInfo) override;

  /// From a call to `ShowInterstitial` until its callback.
  bool AdShowingInProgress() const { return adShowingInProgress_; }
  /// When the open game's last interstitial was shown, and in which of its rounds.
  DateTime SubgameInterstitialShownTime() const;
  static int SubgameInterstitialShownGame();

 protected:
  void OnInitialized() override;

 private:
  void OnSubgameOpened();
  void OnSubgameClosed();
  void FetchAdsConfig();

  std::vector<AdsCondition> commonConditions_, caps_;
  LogicMode logicMode_ = LogicMode::Or;
  bool adShowingInProgress_ = false;
};

}  // namespace zen
