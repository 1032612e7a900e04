/*
 * Decides whether the next interstitial goes to a campaign, and counts the shows that did. Both
 * paths build the same key from the campaign id and use it in a daily and a lifetime store, so
 * what InterstitialShown saves is what WithinLimits later reads.
 */
#include "ads/manager/cross_promotions.h"

#include <algorithm>

#include "ads/manager/ad_manager.h"
#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "platform/core/logs.h"
#include "platform/storage/storage.h"

namespace zen {
namespace {

using Vantor::Ads::CrossPromo;

bool WithinLimits(const CrossPromo& promo) {
  const auto key = CrossPromotions::LimitsKeyForCrossPromo(promo);
  if (!key) return false;
  const int daily = Storage::Daily().Load<int>(*key);
  const int lifetime = Storage::Lifetime().Load<int>(*key);
  // Both comparisons are strict: a daily limit of 3 lets counts 0, 1 and 2 through. A limit left
  // at its default of 0 keeps the campaign from ever qualifying.
  const bool within = daily < promo.DailyLimit && lifetime < promo.LifetimeLimit;
  Logs::Info("[VNTSDK][Ads] CrossPromo \"{}\" checking limits: daily {} < {} lifetime {} < {} -> {}", promo.CampaignId,
             daily, promo.DailyLimit, lifetime, promo.LifetimeLimit, ToText(within));
  return within;
}

void CountIn(const auto& store, const std::string& key) {
  store.Save(key, AddClamped(store.template Load<int>(key), 1));
}

}  // namespace

std::optional<std::string> CrossPromotions::InterstitialAdUnitOverride() const {
  // The coming show is one past those that succeeded, so after none it is number 1, as the
  // configured order numbers count.
  const int number = manager_.InterstitialShowSuccessCount + 1;
  for (const CrossPromo& promo : config_.CrossPromos) {
    const bool due = std::ranges::count(promo.ImpressionOrderNumber, number) > 0;
    Logs::Info("[VNTSDK][Ads] CrossPromo \"{}\" impression number {} -> {}", promo.CampaignId, number, ToText(due));
    // The order of the list decides: the first campaign that is due and within its limits wins.
    if (due && WithinLimits(promo)) return promo.AdUnit;
  }
  return std::nullopt;
}

void CrossPromotions::InterstitialShown(const std::string& adUnitId) const {
  for (const CrossPromo& promo : config_.CrossPromos) {
    const auto key = LimitsKeyForCrossPromo(promo);
    if (!key || promo.AdUnit != adUnitId) continue;
    CountIn(Storage::Daily(), *key);
    CountIn(Storage::Lifetime(), *key);
  }
}

std::optional<std::string> CrossPromotions::LimitsKeyForCrossPromo(const CrossPromo& promo) {
  const std::string& id = promo.CampaignId;
  // The id becomes part of a storage path, so separators and ".." are refused. "summer" gives
  // "cross_promo_limits/summer", while "a/b" gives none.
  if (id.find_first_of("/\\") != std::string::npos || id.find("..") != std::string::npos) return std::nullopt;
  return "cross_promo_limits/" + id;
}

}  // namespace zen
