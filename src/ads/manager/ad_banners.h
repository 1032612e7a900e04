#pragma once

#include "ads/manager/ad_event_log.h"

namespace zen {

/// Shows and hides the banner, and remembers a wish for one until the providers are ready.
class AdBanners {
 public:
  AdBanners(AdManager& manager, const AdInventory& inventory, const AdEventLog& events)
      : manager_(manager), inventory_(inventory), events_(events) {}

  void Show(BannerPosition position);
  void Hide();
  bool ShouldBeShown() const { return bannerShouldBeShown_; }

  /// A loaded banner counts as an impression.
  void OnLoaded(const AdInfo& adInfo) const;
  void OnClicked(const AdInfo& adInfo) const;

 private:
  AdManager& manager_;
  const AdInventory& inventory_;
  const AdEventLog& events_;
  bool bannerShouldBeShown_ = false;
  float cpmFloor_ = kNoCpmFloor;
};

}  // namespace zen
