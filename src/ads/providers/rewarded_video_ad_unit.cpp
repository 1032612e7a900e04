/*
 * Ties a rewarded unit to its provider's rewarded signals and passes the provider's reward result
 * to the caller when a show ends, after requesting the next video.
 */
#include "ads/providers/rewarded_video_ad_unit.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/core/guarded.h"

namespace zen {

RewardedVideoAdUnit::RewardedVideoAdUnit(AdProvider& provider, std::optional<std::string> tag,
                                         std::unique_ptr<AdUnitSettings> settings)
    : IAdUnit(provider, std::move(tag), std::move(settings)) {
  Attach({.loaded = provider.RewardedAdLoaded,
          .shown = provider.RewardedAdShown,
          .clicked = provider.RewardedAdClicked,
          .hidden = provider.RewardedAdHidden,
          .failedToLoad = provider.RewardedAdFailedToLoad,
          .failedToDisplay = provider.RewardedAdFailedToDisplay,
          .expired = provider.RewardedAdExpired});
}

void RewardedVideoAdUnit::Show(std::function<void(bool)> completed) {
  IsLoaded = false;
  // Held by the callback in place of the unit, which may be gone when the show ends.
  const Ref manager(Provider().Manager());
  Provider().ShowRewardedVideo(AdUnitId, [manager, completed = std::move(completed)](bool rewarded) {
    Guarded([&] { manager->RequestRewardedVideo(); });
    // False covers both a video closed without a reward and one that failed to display.
    completed(rewarded);
  });
}

}  // namespace zen
