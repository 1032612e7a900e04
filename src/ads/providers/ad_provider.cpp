/*
 * Keeps a provider's link to its manager and makes or drops the ad units that derived providers
 * ask for.
 */
#include "ads/providers/ad_provider.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "ads/providers/interstitial_ad_unit.h"
#include "ads/providers/rewarded_video_ad_unit.h"

namespace zen {

Task<> AdProvider::Init(AdManager& manager) {
  manager_ = manager;
  return {};
}

void AdProvider::DropInterstitials() {
  // The list is emptied before the first Destroy, so code that runs meanwhile finds no old units
  // in it. The exchanged list keeps them alive until the loop ends.
  for (const auto& unit : std::exchange(Interstitials, {})) unit->Destroy();
}

void AdProvider::AddInterstitial(std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings) {
  Interstitials.push_back(std::make_shared<InterstitialAdUnit>(*this, std::move(tag), std::move(settings)));
}

void AdProvider::CreateRewardedVideo(std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings) {
  RewardedVideo = std::make_shared<RewardedVideoAdUnit>(*this, std::move(tag), std::move(settings));
}

}  // namespace zen
