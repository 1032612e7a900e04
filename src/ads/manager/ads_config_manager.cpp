/*
 * Reads the ad configuration at construction and at each remote update, and works out retry waits
 * from it. The new values are assigned into the same config_, so the rules that refer to it see
 * them at once.
 */
#include "ads/manager/ads_config_manager.h"

#include <cmath>

#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "platform/remoteconfig/without_nulls.h"

namespace zen {

AdsConfigManager::AdsConfigManager(const AdManager& manager) : crossPromos_(config_, manager) {
  SDK::RemoteConfig().Updated.Connect(*this, &AdsConfigManager::UpdateConfig);
  UpdateConfig();
}

void AdsConfigManager::UpdateConfig() {
  config_ = SDK::RemoteConfig().Get<WithoutNulls<AdsConfig>>("ad_remote_config").value;
}

float AdsConfigManager::GetRetryRequestTimeout(int retryCount) const {
  // With a period of 10, an increment of 5 and a maximum of 20, retry 1 waits 10 seconds, retry 2
  // waits 15, and retry 4 is cut from 25 to 20.
  const float wait = config_.RefreshPeriod + config_.RefreshPeriodIncrementValue * static_cast<float>(retryCount - 1);
  // Unlike std::min, it passes over a NaN.
  return std::fmin(wait, config_.RefreshPeriodMaxValue);
}

}  // namespace zen
