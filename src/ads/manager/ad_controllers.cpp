#include "ads/manager/ad_controllers.h"

#include "ads/manager/ad_blocker.h"
#include "ads/manager/ads_config_manager.h"

namespace zen {

bool DefaultInterstitialController::ShouldShowForPlacement(const std::string& placementId) {
  return ShouldShowForPlacement(placementId, std::nullopt);
}

bool DefaultInterstitialController::ShouldShowForPlacement(const std::string& placementId,
                                                           const std::optional<AdInfo>& adInfo) {
  return configManager_.Gate().CheckIfInterstitialAvailableForPlacement(placementId, adInfo);
}

bool DefaultBannerController::BannerEnabled() const { return configManager_.Config().EnableBanners; }
BannerPosition DefaultBannerController::BannerPosition() const { return configManager_.Config().BannerPosition; }

void DefaultAdBlocker::Enable() {
  if (const auto blocker = AdBlocker::Instance()) blocker->EnableAdBlocker();
}

void DefaultAdBlocker::Disable() {
  if (const auto blocker = AdBlocker::Instance()) blocker->DisableAdBlocker();
}

}  // namespace zen
