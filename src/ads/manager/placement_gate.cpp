/*
 * Answers whether a placement may show an interstitial, by running a keyed list of restrictions
 * and reporting each result in one analytics event. The constructor registers four checks that
 * read the placement's configuration, and others can be added or replaced under their keys. A
 * check leaves state behind: the newcomers count goes up in the preferences, and a pass is passed
 * on to the frequency rules.
 */
#include "ads/manager/placement_gate.h"

#include <cstdint>
#include <utility>

#include "engine/core/format.h"
#include "platform/analytics/analytics.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen {

PlacementGate::PlacementGate(const AdsConfig& config, FrequencyRules& frequency)
    : config_(config), frequency_(frequency), random_(static_cast<std::uint64_t>(DateTime::UtcNow().TickCount())) {
  for (const auto& [key, check] :
       {std::pair{"newcomers_result", &PlacementGate::CheckNewcomersRestrictions},
        std::pair{"frequency_result", &PlacementGate::CheckFrequencyRestrictions},
        std::pair{"probability_result", &PlacementGate::CheckProbabilityRestrictions},
        std::pair{"interstitial_cpm_result", &PlacementGate::CheckInterstitialCpmRestriction}}) {
    // The stored functions hold this object's address, which is why it can't be copied. Rules are
    // looked up at each call, and a placement without any is refused.
    RegisterInterstitialRestriction(key, [this, check](const std::string& placement) {
      const auto* rules = config_.FindPlacement(placement);
      return rules && (this->*check)(*rules);
    });
  }
}

bool PlacementGate::CheckIfInterstitialAvailableForPlacement(const std::string& placement,
                                                             std::optional<AdInfo> adInfo) {
  Logs::Info("[VNTSDK][Ads] Checking config rules for placement \"{}\"", placement);
  // This exit and the next two return before the restrictions run, so they send no analytics event
  // and leave the newcomers count and the frequency rules untouched.
  if (placement == "debug_always_show") {
    Logs::Info("[VNTSDK][Ads] Debug always show placement -> True");
    return true;
  }
  if (!config_.Placements) {
    Logs::Info("[VNTSDK][Ads] Config.Placements is null -> True");
    return true;
  }
  if (!config_.FindPlacement(placement)) {
    Logs::Info("[VNTSDK][Ads] No configuration for placement \"{}\" -> False", placement);
    return false;
  }
  // Has to be stored before the restrictions run: they are given only the placement name, and the
  // cpm check reads the ad from here.
  interstitialAdInfo_ = std::move(adInfo);
  const bool allowed = RunRestrictions(placement);
  Logs::Info("[VNTSDK][Ads] Final config result for placement \"{}\" -> {}", placement, ToText(allowed));
  if (allowed) frequency_.InterstitialAllowed(placement);
  return allowed;
}

// Registering under the key of a built-in check, such as "probability_result", puts the new
// restriction in place of that check.
void PlacementGate::RegisterInterstitialRestriction(const std::string& analyticsKey, Restriction restriction) {
  interstitialRestrictions_.insert_or_assign(analyticsKey, std::move(restriction));
}

bool PlacementGate::RunRestrictions(const std::string& placement) const {
  Payload payload;
  bool allowed = true;
  // A copy, since a restriction may register or remove one.
  for (const auto& [key, restriction] : OrderedMap(interstitialRestrictions_)) {
    // Called before the results are combined, so a refusal doesn't cut the run short: the event
    // gets every result, and checks that count still do so.
    const bool passed = restriction(placement);
    payload[key] = ToText(passed);
    allowed = allowed && passed;
  }
  // Written after the results, so these three entries win over a restriction registered under the
  // same key.
  payload["placement_id"] = placement;
  payload["date_time"] = FormatDate(DateTime::UtcNow(), "MM/dd/yyyy HH:mm:ss");
  payload["show_ad"] = ToText(allowed);
  SDK::Analytics().LogEvent(AnalyticEvents::AdCheck, payload);
  return allowed;
}

bool PlacementGate::CheckNewcomersRestrictions(const Vantor::Ads::Placement& rules) {
  const auto& newcomers = rules.Restrictions.NewcomersRestrictions;
  if (!newcomers) return true;
  // One count serves all placements that have newcomers rules, and it counts checks, not ads
  // displayed. It goes up before the session test, so checks in later sessions are counted as
  // well.
  const int count = PrefsEx::Increment(NewcomersIntertstitialCountPrefsKey);
  if (newcomers->FirstSessionOnly && !SDK::Stats().FirstStartup()) return true;

  // With BlockFirstImpressions at 3, a count of 3 is still refused and 4 goes on to the time rule.
  // The time rule is strict too: exactly BlockFirstSeconds is not enough.
  const bool enoughChecks = count > newcomers->BlockFirstImpressions;
  Logs::Info("[VNTSDK][Ads] Newcomers count rule: {} > {} -> {}", count, newcomers->BlockFirstImpressions,
             ToText(enoughChecks));
  if (!enoughChecks) return false;

  const auto background = newcomers->TimeCountsInBackground ? BackgroundTime::Included : BackgroundTime::Excluded;
  const auto played = static_cast<float>(SDK::Stats().LifetimeSessionLength(background).count());
  const bool enoughTime = played > newcomers->BlockFirstSeconds;
  Logs::Info("[VNTSDK][Ads] Newcomers time rule: {} > {} -> {}", played, newcomers->BlockFirstSeconds,
             ToText(enoughTime));
  return enoughTime;
}

bool PlacementGate::CheckFrequencyRestrictions(const Vantor::Ads::Placement& rules) {
  const auto& restrictions = rules.Restrictions.FrequencyRestrictions;
  return !restrictions || frequency_.Allow(*restrictions);
}

bool PlacementGate::CheckProbabilityRestrictions(const Vantor::Ads::Placement& rules) {
  // From 0 up to but not including 1.
  constexpr int kSteps = 1 << 24;
  // A float holds every whole number up to 2^24 exactly, so the largest draw, 16777215 / 16777216,
  // isn't rounded up to 1. With a probability of 0.25 about a quarter of the draws pass, and with
  // 1 all do.
  const float draw = static_cast<float>(random_.Range(0, kSteps)) / kSteps;
  const bool allowed = draw <= rules.InterstitialProbability;
  Logs::Info("[VNTSDK][Ads] Checking probability: random = {}, probability = {} -> {}", draw,
             rules.InterstitialProbability, ToText(allowed));
  return allowed;
}

bool PlacementGate::CheckInterstitialCpmRestriction(const Vantor::Ads::Placement& rules) {
  const auto& impression = rules.Restrictions.ImpressionRestrictions;
  // Without an ad on offer there is no price to compare, so the check agrees, as it does when no
  // minimum is configured. A cpm equal to the minimum passes.
  if (!interstitialAdInfo_ || !impression) return true;
  const double cpm = interstitialAdInfo_->Revenue * kImpressionsPerCpm;
  const bool allowed = impression->MinCpmValue <= cpm;
  Logs::Info("[VNTSDK][Ads] Checking interstitial revenue: min cpm = {}, actual cpm = {} -> {}",
             impression->MinCpmValue, cpm, ToText(allowed));
  return allowed;
}

}  // namespace zen
