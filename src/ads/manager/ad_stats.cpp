/*
 * Keeps the impression and funnel counters in the preferences and makes the ids that requests
 * share. Init gives missing counters their first value and fills the slot ids, which are empty
 * until then. The counting methods step the stored value directly, so no copy in memory can fall
 * behind.
 */
#include "ads/manager/ad_stats.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/guid.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen {
namespace {

constexpr char kInterstitialCountKey[] = "VNT_AdManager_InterstitialImpressionLifetimeCount";
constexpr char kRewardedCountKey[] = "VNT_AdManager_RewardedImpressionLifetimeCount";
constexpr char kFunnelIdKey[] = "VNT_AdManager_FunnelIdCounter";
constexpr int kCountAfterUpdate = 1000;

}  // namespace

void AdStats::RequestSlotId::Generate() { id_ = Guid::New().ToString(); }

void AdStats::Init() {
  const bool updated = SDK::Stats().AppVersion() != SDK::Stats().PrevAppVersion();
  for (const char* key : {kInterstitialCountKey, kRewardedCountKey}) {
    // A key that exists is left alone, so a later update never resets a count. A missing one
    // starts at 1000 if the app version has changed, past the built-in milestones that end at 150,
    // and otherwise at 0.
    if (!Slot<Preferences>().HasKey(key)) Slot<Preferences>().SetInt(key, updated ? kCountAfterUpdate : 0);
  }
  for (const auto& slot : {InterstitialSlotId, PostbidInterstitialSlotId, RewardedSlotId}) slot->Generate();
}

int AdStats::InterstitialImpressionLifetimeCount() const { return Slot<Preferences>().GetInt(kInterstitialCountKey); }
int AdStats::RewardedImpressionLifetimeCount() const { return Slot<Preferences>().GetInt(kRewardedCountKey); }

void AdStats::SetInterstitialImpressionLifetimeCount(int count) {
  Slot<Preferences>().SetInt(kInterstitialCountKey, count);
}

void AdStats::SetRewardedImpressionLifetimeCount(int count) { Slot<Preferences>().SetInt(kRewardedCountKey, count); }

int AdStats::ImpressionLifetimeCount() const {
  // Added in 64 bits and then clamped, since two large counts could overflow an int: INT_MAX and 1
  // give INT_MAX.
  const auto sum = std::int64_t{InterstitialImpressionLifetimeCount()} + RewardedImpressionLifetimeCount();
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

int AdStats::CountInterstitialImpression() { return PrefsEx::Increment(kInterstitialCountKey); }
int AdStats::CountRewardedImpression() { return PrefsEx::Increment(kRewardedCountKey); }
int AdStats::NextFunnelId() { return PrefsEx::Increment(kFunnelIdKey); }

}  // namespace zen
