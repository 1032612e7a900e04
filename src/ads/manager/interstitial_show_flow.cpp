/*
 * Gates interstitials through the placement rules and decides, for each show, whether its end
 * closes the flow or starts a second ad. The decision rests on a countdown per placement, which
 * finished ads lower and a pair sets again.
 */
#include "ads/manager/interstitial_show_flow.h"

#include <optional>

#include "engine/core/guarded.h"
#include "platform/core/logs.h"

namespace zen {

bool InterstitialShowFlow::PassesGate(const AdData& data) const {
  const auto offered = data.AdUnit ? std::optional(data.AdUnit->AdInfo) : std::nullopt;
  bool passes = false;
  Guarded([&] { passes = manager_.InterstitialController->ShouldShowForPlacement(data.Placement, offered); });
  return passes;
}

AdShowFlow::Completion InterstitialShowFlow::ChooseCompletion(const AdData& data) {
  // Only the first show of a placement starts the countdown from the configuration; later ones go
  // on with the stored number.
  const std::int64_t toGo =
      impressionsBeforeBackToBack_.try_emplace(data.Placement, BackToBackFrequency(data.Placement)).first->second;
  Logs::Info("[VNTSDK][Ads] Back to back interstitial counter is {}", toGo);
  LogUnit(*data.AdUnit);
  // At 0 the countdown waits there until the unit is a post-bid one; a negative number never gets
  // here, since Record lowers positive ones only.
  if (toGo == 0 && inventory_.IsPostBid(*data.AdUnit)) return [this](const Running& show, bool) { ShowSecond(show); };
  // The game goes on alike whether or not the ad could be displayed.
  return [this](const Running& show, bool) { Finish(show, true); };
}

void InterstitialShowFlow::Record(const Running& show) {
  if (auto& toGo = impressionsBeforeBackToBack_[show.data.Placement]; toGo > 0) --toGo;
  config_.CrossPromos().InterstitialShown(show.adInfo.AdUnit);
}

void InterstitialShowFlow::ShowSecond(const Running& first) {
  Logs::Info("[VNTSDK][Ads] Only first interstitial finished");
  const std::string& placement = first.data.Placement;
  // One more than the frequency, because the end of the second ad counts down too.
  const std::int64_t frequency = BackToBackFrequency(placement);
  // Set before the second ad is prepared. With a frequency of 0 this gives 1, which keeps the
  // second ad from starting a pair itself.
  impressionsBeforeBackToBack_[placement] = frequency >= 0 ? frequency + 1 : frequency;

  // The first show's result is completed only here, so its caller waits for both ads and gets one
  // answer.
  const auto endPair = [first](bool) {
    Notify(first.data, true);
    first.result.Complete(true);
  };
  AdData second = Prepare(placement, endPair, first.data.CustomAnalyticsParams);
  second.FollowsAnother = true;
  Show(second);
}

std::int64_t InterstitialShowFlow::BackToBackFrequency(const std::string& placement) const {
  const auto* rules = config_.Config().FindPlacement(placement);
  return rules ? rules->BackToBackFrequency : -1;
}

}  // namespace zen
