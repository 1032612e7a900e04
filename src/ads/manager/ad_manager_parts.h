/*
 * Gathers the manager's workers in one struct and connects them by reference.
 */
#pragma once

#include "ads/manager/ad_banners.h"
#include "ads/manager/ad_event_log.h"
#include "ads/manager/ad_inventory.h"
#include "ads/manager/ad_manager.h"
#include "ads/manager/ad_show_report.h"
#include "ads/manager/ads_config_manager.h"
#include "ads/manager/interstitial_loader.h"
#include "ads/manager/interstitial_show_flow.h"
#include "ads/manager/rewarded_loader.h"
#include "ads/manager/rewarded_show_flow.h"

namespace zen {

/// The manager's workers. Each uses only those above it.
struct AdManager::Parts {
  // Set by `make_unique<Parts>(*this)`; the defaults below build the rest from it, in order of
  // declaration, so a worker must stay below those it is given. The manager's `parts_` is still
  // null meanwhile, so no worker's constructor may call a manager method that uses it.
  AdManager& manager;
  AdsConfigManager config{manager};
  AdInventory inventory{manager};
  AdEventLog events{manager, inventory};
  InterstitialLoader interstitialLoader{manager, config, inventory, events};
  RewardedLoader rewardedLoader{manager, config, inventory, events};
  AdShowReport interstitialReport{kInterstitialKind, manager, inventory, events};
  AdShowReport rewardedReport{kRewardedKind, manager, inventory, events};
  InterstitialShowFlow interstitials{manager, config, inventory, interstitialReport};
  RewardedShowFlow rewardedVideos{manager, config, inventory, rewardedReport};
  AdBanners banners{manager, inventory, events};
};

}  // namespace zen
