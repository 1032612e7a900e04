/*
 * Records whether a banner is wanted, passes that on to the main provider and logs what the
 * provider reports. Show and Hide note the wish even before the manager is initialised, when no
 * provider is called yet.
 */
#include "ads/manager/ad_banners.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "platform/analytics/analytic_events.h"
#include "platform/core/logs.h"

namespace zen {

void AdBanners::Show(BannerPosition position) {
  bannerShouldBeShown_ = true;
  IBannerController& controller = *manager_.BannerController;
  controller.SetBannerPosition(position);
  if (!manager_.Initialized()) return;
  if (!controller.BannerEnabled()) return Logs::Info("[VNTSDK][Ads] Banners are disabled by controller");
  cpmFloor_ = manager_.Config().BannerCpmFloor;
  // The position is read back from the controller, which has the last word: the default one
  // ignores the position set above and answers from the configuration.
  inventory_.Main()->ShowBanner(controller.BannerPosition(), cpmFloor_);
}

void AdBanners::Hide() {
  bannerShouldBeShown_ = false;
  if (manager_.Initialized()) inventory_.Main()->HideBanner();
}

void AdBanners::OnLoaded(const AdInfo& adInfo) const {
  SDK::SetCrashMetadata("ad_type", "banner");
  SDK::SetCrashMetadata("banner_ts", AdManager::TimestampForCrashMetadata());
  SDK::SetCrashMetadata("banner_network", adInfo.NetworkName.value_or(""));
  SDK::SetCrashMetadata("banner_creative_id", adInfo.CreativeId.value_or(""));
  // This is the floor of the last Show that reached the provider, or kNoCpmFloor before that.
  Payload payload{{"cpm_floor", cpmFloor_}};
  events_.Log(AnalyticEvents::AdImpressionBanner, DictionaryMergeEx::Merge(payload, AdEntries(adInfo)));
  if (const AdProvider* provider = inventory_.Main()) ReportAdRevenue(provider->Name(), adInfo, "banner");
}

void AdBanners::OnClicked(const AdInfo& adInfo) const { events_.Log(AnalyticEvents::AdClickBanner, AdEntries(adInfo)); }

}  // namespace zen
