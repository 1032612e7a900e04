#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/manager/placement_rules.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/banner.h"

namespace zen {
namespace Vantor::Ads {

struct CrossPromo {
  /// Which interstitials of a process it takes, counted from 1.
  std::vector<int> ImpressionOrderNumber;
  int LifetimeLimit = 0;
  int DailyLimit = 0;
  int Priority = 0;
  std::string AdUnit;
  std::string CampaignId;

  void Fields(auto& field) {
    field("impression_order_number", ImpressionOrderNumber);
    field("lifetime_limit", LifetimeLimit);
    field("daily_limit", DailyLimit);
    field("priority", Priority);
    field("ad_unit", AdUnit);
    field("campaign_id", CampaignId);
  }
};

struct MediationAdUnitData {
  std::string IosAdUnitId;
  std::string AndroidAdUnitId;
  std::optional<std::string> Tag;
  float CpmFloor = 0;
  bool RetryEnabled = true;
  bool SequentialLoadingEnabled = true;

  void Fields(auto& field) {
    field("ios_adunit_id", IosAdUnitId);
    field("android_adunit_id", AndroidAdUnitId);
    field("tag", Tag);
    field("cpm_floor", CpmFloor);
    field("retry_enabled", RetryEnabled);
    field("sequential_loading_enabled", SequentialLoadingEnabled);
  }
};

struct PostBidConfig {
  std::string GoogleIOSId;
  std::string GoogleAndroidId;
  float CpmMultiplier = 1;
  float CpmMultiplierStep = 0;
  float MaxCpmMultiplier = 100;
  /// After so many in a row the post-bid ad is no longer preferred; below zero, it always is.
  int ConsecutiveAdsLimit = -1;

  void Fields(auto& field) {
    field("google_ios_id", GoogleIOSId);
    field("google_android_id", GoogleAndroidId);
    field("cpm_multiplier", CpmMultiplier);
    field("cpm_multiplier_step", CpmMultiplierStep);
    field("maximum_cpm_multiplier", MaxCpmMultiplier);
    field("consecutive_ads_limit", ConsecutiveAdsLimit);
  }
};

// The server may send the records from here on, but nothing acts on them.

struct Badge {
  void Fields(auto&) {}
};

struct BadgesConfig {
  std::map<std::string, Badge> Badges;

  void Fields(auto& field) { field("badges", Badges); }
};

struct PauseDurationToResumeWithAd {
  float Min = 0, Max = 0;

  void Fields(auto& field) {
    field("min", Min);
    field("max", Max);
  }
};

struct InterstitialTimeLimit {
  int Time = 0;
  bool AllNetworks = false;
  std::vector<std::string> Networks;

  void Fields(auto& field) {
    field("time", Time);
    field("all_networks", AllNetworks);
    field("networks", Networks);
  }
};

struct AdQualityConfig {
  std::string IOSSdkKey, AndroidSdkKey;
  std::optional<Ads::InterstitialTimeLimit> InterstitialTimeLimit;

  void Fields(auto& field) {
    field("ios_sdk_key", IOSSdkKey);
    field("android_sdk_key", AndroidSdkKey);
    field("interstitial_time_limit", InterstitialTimeLimit);
  }
};

}  // namespace Vantor::Ads

/// The remote "ad_remote_config": `SDK::Ads().Config()`.
struct AdsConfig {
  /// Null when the placement is not listed.
  const Vantor::Ads::Placement* FindPlacement(const std::string& name) const {
    return Placements && Placements->contains(name) ? &Placements->at(name) : nullptr;
  }

  /// Without any, every placement is allowed; with them, one that is not listed is refused.
  std::optional<std::map<std::string, Vantor::Ads::Placement>> Placements;
  std::vector<Vantor::Ads::CrossPromo> CrossPromos;
  /// The wait before the first retry of a request, what each further retry adds, and the longest wait; in seconds.
  float RefreshPeriod = 20, RefreshPeriodIncrementValue = 0, RefreshPeriodMaxValue = 20;
  bool EnableBanners = false, EnableBannersLandscape = false;
  zen::BannerPosition BannerPosition{}, BannerPositionLandscape{};
  std::optional<Vantor::Ads::BadgesConfig> BadgesConfig;
  std::optional<Vantor::Ads::PauseDurationToResumeWithAd> PauseDurationToResumeWithAd;
  bool EnableRewardedInsteadInterstitial = false, EnableInterstitialInsteadRewarded = false;
  float InterstitialCpmFloor = kNoCpmFloor, HighvalueInterstitialCpmFloor = kNoCpmFloor;
  float RewardedCpmFloor = kNoCpmFloor, BannerCpmFloor = kNoCpmFloor;
  /// The waterfall. Without it a provider falls back on its own two units; an empty one means no units.
  std::optional<std::vector<Vantor::Ads::MediationAdUnitData>> MediationInterstitials;
  Vantor::Ads::PostBidConfig PostBid;
  std::optional<Vantor::Ads::AdQualityConfig> AdQualityConfig;

  void Fields(auto& field) {
    field("placements", Placements);
    field("cross_promos", CrossPromos);
    field("ad_request_refresh_period", RefreshPeriod);
    field("ad_request_refresh_period_increment_value", RefreshPeriodIncrementValue);
    field("ad_request_refresh_period_max_value", RefreshPeriodMaxValue);
    field("enable_banners", EnableBanners);
    field("enable_banners_landscape", EnableBannersLandscape);
    field.ByName("banner_position", BannerPosition);
    field.ByName("banner_position_landscape", BannerPositionLandscape);
    field("badges_config", BadgesConfig);
    field("pause_duration_to_resume_with_ad", PauseDurationToResumeWithAd);
    field("ads_enable_rewarded_instead_interstitial", EnableRewardedInsteadInterstitial);
    field("ads_enable_interstitial_instead_rewarded", EnableInterstitialInsteadRewarded);
    field("interstitial_cpm_floor", InterstitialCpmFloor);
    field("highvalue_interstitial_cpm_floor", HighvalueInterstitialCpmFloor);
    field("rewarded_cpm_floor", RewardedCpmFloor);
    field("banner_cpm_floor", BannerCpmFloor);
    field("max_interstitials", MediationInterstitials);
    field("postbid", PostBid);
    field("app_harbr", AdQualityConfig);
  }
};

}  // namespace zen
