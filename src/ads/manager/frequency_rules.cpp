/*
 * Decides whether the frequency restrictions of a placement let an ad through, from the times of
 * earlier ads and from counters that the app registers. Allow combines groups, each group combines
 * its rules, and a rule tests either elapsed time or the growth of a counter. InterstitialAllowed
 * and RewardedVideoShown feed this state: they stamp the placement with the present time and move
 * counter baselines forward. All of it lives in memory, so the times and the interstitial count
 * start afresh with each object.
 */
#include "ads/manager/frequency_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <string_view>
#include <utility>

#include "engine/core/format.h"
#include "platform/core/logs.h"

namespace zen {
namespace {

using Vantor::Ads::Group;
using Vantor::Ads::Rule;

constexpr char kAnyAd[] = "any";
constexpr char kAnyInterstitial[] = "any_int";
constexpr char kAnyRewardedVideo[] = "any_rv";

// With no items "and" passes, as 0 equals 0, while "or" fails. An operator other than these two
// fails whatever the items are, which refuses the ad.
bool Combine(const std::string& logic, const auto& items, const auto& check) {
  if (logic != "and" && logic != "or") return false;
  const auto passed = std::ranges::count_if(items, check);
  return logic == "and" ? passed == std::ssize(items) : passed > 0;
}

std::vector<std::string> DefaultMinTimePlacements(const Rule& rule) {
  std::vector<std::string> placements;
  if (rule.ResetTimerAfterInterstitial) placements.emplace_back(kAnyInterstitial);
  if (rule.ResetTimerAfterRewardedVideo) placements.emplace_back(kAnyRewardedVideo);
  return placements;
}

}  // namespace

bool FrequencyRules::Allow(const Vantor::Ads::FrequencyRestrictions& restrictions) const {
  return Combine(restrictions.Operator, restrictions.Groups,
                 [this](const Group& group) { return CheckGroupRules(group); });
}

void FrequencyRules::InterstitialAllowed(const std::string& placement) {
  interstitialShownTimes_[placement] = DateTimeWithPause::UtcNow();
  ++interstitialShownCount_;
  ResetCustomCounters();
}

void FrequencyRules::RewardedVideoShown(const std::string& placement) {
  // Without configured placements there are no rules to feed, so nothing is recorded.
  if (!config_.Placements) return;
  rewardedShownTimes_[placement] = DateTimeWithPause::UtcNow();
  UpdateFrequencyRestrictionsCustomCounters(&Rule::ResetTimerAfterRewardedVideo);
}

void FrequencyRules::RegisterCustomCounter(const std::string& key, std::function<int()> value) {
  // The first registration of a key stays, so registering again neither swaps the function nor
  // moves the baseline.
  if (customCounters_.contains(key)) return;
  // Read before value is moved from in the next statement. Growth is measured from this reading,
  // so what was counted before registration does not help a rule pass.
  const int present = value();
  customCounters_.emplace(key, CustomCounter{std::move(value), present});
}

bool FrequencyRules::CheckGroupRules(const Group& group) const {
  return Combine(group.Operator, group.Rules, [this](const Rule& rule) { return CheckRule(rule); });
}

bool FrequencyRules::CheckRule(const Rule& rule) const {
  if (rule.Type == Rule::RuleTypeTimeBased) return CheckTimeBasedRule(rule);
  if (rule.Type == Rule::RuleTypeCustom) return CheckCustomRule(rule);
  // A rule of an unknown type does not hold an ad back.
  return true;
}

bool FrequencyRules::CheckTimeBasedRule(const Rule& rule) const {
  // The two reset flags matter only when the rule has no list of its own. A list that is present
  // but empty matches no ad, so the time is infinite and passes any finite wait.
  const float passed = TimeFrom(rule.MinTimePlacements.value_or(DefaultMinTimePlacements(rule)),
                                rule.TimerCountsInBackground ? BackgroundTime::Included : BackgroundTime::Excluded);
  // The wait changes with each interstitial allowed so far: 30 seconds with an adjustment of 5 is
  // 50 after four of them, and a maximum of 40 cuts that to 40. A maximum of 0 means no cap.
  float needed =
      rule.MinTimeBetweenInterstitials + rule.MinTimeAdjustment * static_cast<float>(interstitialShownCount_);
  if (rule.MinTimeMaxValue != 0) needed = std::min(needed, rule.MinTimeMaxValue);
  const bool allowed = passed > needed;
  Logs::Info("[VNTSDK][Ads] Checking time based rule: {} > {} -> {}", ToText(passed), ToText(needed), ToText(allowed));
  return allowed;
}

bool FrequencyRules::CheckCustomRule(const Rule& rule) const {
  const auto found = customCounters_.find(rule.Key);
  // A rule whose counter has not been registered passes.
  if (found == customCounters_.end()) return true;
  const CustomCounter& counter = found->second;
  // Held in 64 bits so that the subtraction below cannot overflow an int. With a baseline of 4 and
  // a minimum of 3, a value of 7 is the first to pass.
  const std::int64_t value = counter.valueAccessFunc();
  const bool allowed = value - counter.cachedValue >= rule.MinCountBetweenInterstitials;
  Logs::Info("[VNTSDK][Ads] Checking custom counter rule \"{}\": {} - {} > {} -> {}", rule.Key, value,
             counter.cachedValue, rule.MinCountBetweenInterstitials, ToText(allowed));
  return allowed;
}

float FrequencyRules::TimeFrom(const std::vector<std::string>& placements, BackgroundTime background) const {
  const auto named = [&](std::string_view name) { return std::ranges::count(placements, name) > 0; };
  // Stays infinite when no recorded ad matches, so the first ad has no wait. Otherwise the most
  // recent matching ad decides, as the least time passed.
  float least = std::numeric_limits<float>::infinity();
  const auto measure = [&](const auto& shownTimes, std::string_view wildcard) {
    for (const auto& [placement, time] : shownTimes) {
      // An ad counts if the list has its placement, the wildcard for its kind, or "any". "any_int"
      // therefore takes in every interstitial but no rewarded video, unless a placement bears that
      // name.
      if (!named(placement) && !named(wildcard) && !named(kAnyAd)) continue;
      least = std::min(least, static_cast<float>(time.SecondsPassed(background).count()));
    }
  };
  measure(interstitialShownTimes_, kAnyInterstitial);
  measure(rewardedShownTimes_, kAnyRewardedVideo);
  return least;
}

void FrequencyRules::ResetCustomCounters() {
  for (auto& [key, counter] : customCounters_) counter.UpdateCachedValue();
}

void FrequencyRules::UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& selects) {
  if (!config_.Placements) return;
  for (const auto& [name, placement] : *config_.Placements) {
    const auto& frequency = placement.Restrictions.FrequencyRestrictions;
    if (!frequency) continue;
    for (const Rule& rule : frequency->Groups | std::views::transform(&Group::Rules) | std::views::join) {
      // The check for the key comes first because at() below throws for a counter that is not
      // registered.
      const bool counted = rule.Type == Rule::RuleTypeCustom && customCounters_.contains(rule.Key);
      if (counted && selects(rule)) customCounters_.at(rule.Key).UpdateCachedValue();
    }
  }
}

}  // namespace zen
