/*
 * Keeps at most one banner in the mediation client and reuses it while the wanted id, position and
 * floor match. Show recreates it when they differ, and each new banner also starts a header bid.
 */
#include "ads/providers/mediation_banner.h"

#include <cmath>

#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {

bool MediationBanner::Created::Serves(const Created& wanted) const {
  constexpr float kFloorTolerance = 0.0001f;
  // Floors of 1.5 and 1.50005 count as equal, while 1.5 and 1.6 need a new banner.
  return adUnitId == wanted.adUnitId && position == wanted.position &&
         std::abs(cpmFloor - wanted.cpmFloor) <= kFloorTolerance;
}

void MediationBanner::Show(BannerPosition position, float cpmFloor) {
  const Created wanted{SDK::RemoteConfig().GetString("ads_max_android_banner_id").value_or(""), position, cpmFloor};
  if (wanted.adUnitId.empty()) return;
  if (!current_ || !current_->Serves(wanted)) Recreate(wanted);
  MediationClient::Installed().ShowBanner(wanted.adUnitId);
}

void MediationBanner::Hide() const {
  // The record is kept, so a later Show with the same values reuses the hidden banner.
  if (current_) MediationClient::Installed().HideBanner(current_->adUnitId);
}

void MediationBanner::Recreate(const Created& wanted) {
  using enum MediationClient::Position;
  MediationClient& client = MediationClient::Installed();
  // Destroyed first, since the new banner may have the same id.
  if (current_) client.DestroyBanner(current_->adUnitId);
  client.SetCpmFloor({MediationClient::Format::Banner, wanted.adUnitId}, wanted.cpmFloor);
  client.CreateBanner(wanted.adUnitId, wanted.position == BannerPosition::Top ? TopCenter : BottomCenter);
  current_ = wanted;
  bidder_.BidForBanner(wanted.adUnitId);
}

}  // namespace zen
