/*
 * Supplies the default decisions for the ad manager. The interstitial and banner answers are read
 * from the configuration manager on each call and not kept here, and the blocker looks up the
 * current AdBlocker instance for every step.
 */
#include "ads/manager/ad_controllers.h"

#include <exception>

#include "ads/manager/ad_blocker.h"
#include "ads/manager/ads_config_manager.h"
#include "platform/core/logs.h"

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

namespace {

// Without a blocker on screen, or with one that fails, the ad runs unblocked.
void UseBlocker(const char* what, void (AdBlocker::*step)()) {
  // Raising and lowering share this path, with the member pointer choosing the step; a virtual
  // override in a derived blocker is still reached. Standard exceptions end here as a log line, so
  // they do not stop the caller.
  const auto blocker = AdBlocker::Instance();
  if (!blocker) return;
  try {
    ((*blocker).*step)();
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Ads] Failed to {} the ad blocker", what);
  }
}

}  // namespace

void DefaultAdBlocker::Enable() { UseBlocker("raise", &AdBlocker::EnableAdBlocker); }
void DefaultAdBlocker::Disable() { UseBlocker("lower", &AdBlocker::DisableAdBlocker); }

}  // namespace zen
