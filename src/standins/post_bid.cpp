/*
 * Answers the interstitial calls of GoogleAdProvider with JSON messages to its reply node. Load
 * decides at once whether there is an ad and what it earns, and marks the unit as ready. Play uses
 * up that mark, shows the card and sends the events in order: revenue, any clicks, then hidden.
 */
#include "standins/post_bid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/providers/google_ad_provider.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/plugins.h"
#include "standins/ad_card.h"

namespace zen {
namespace {

void Send(const Json& message) {
  Slot<Plugins>().SendMessage(std::string(GoogleAdProvider::kReplyNode), "MessageFromNative", PrintJson(message));
}

void SendError(const char* action, const std::string& adUnitId, const char* reason) {
  Send({{"action", action}, {"adunit_id", adUnitId}, {"error_message", reason}});
}

}  // namespace

void PostBidStandIn::Install() {
  auto& plugins = Slot<Plugins>();
  plugins.Register(GoogleAdProvider::kClassName, "requestInterstitial", [this](const PluginCall& call) {
    Load({call.arguments.at(0).get<std::string>(), call.arguments.at(1).get<float>()});
    return Json();
  });
  plugins.Register(GoogleAdProvider::kClassName, "showInterstitial", [this](const PluginCall& call) {
    Play(call.arguments.at(0).get<std::string>());
    return Json();
  });
}

void PostBidStandIn::Load(const Request& request) {
  requests.Add(request);
  // An infinite or NaN floor counts as no fill, since no revenue could be worked out from it.
  if (!fills || !std::isfinite(request.cpmFloor)) {
    return SendError("OnInterstitialLoadFailedEvent", request.adUnitId, "No fill");
  }
  ready_.insert(request.adUnitId);
  // A set revenue is taken as it is. Otherwise the floor, a price for many impressions, is divided
  // down to one; a floor of -1 is raised to 0 first, so the ad earns nothing.
  loadedRevenue_ = revenue.value_or(std::max<double>(request.cpmFloor, 0) / kImpressionsPerCpm);
  SendAd("OnInterstitialLoadedEvent", request.adUnitId);
}

Task<> PostBidStandIn::Play(std::string adUnitId) {
  // The mark goes even if the show is then made to fail, so each show needs a load of its own.
  const bool wasReady = ready_.erase(adUnitId) > 0;
  // The flag is cleared whether or not the ad was ready, because the exchange is evaluated first.
  if (std::exchange(failNextDisplay, false) || !wasReady) {
    co_return SendError("OnInterstitialAdFailedToDisplayEvent", adUnitId, "The ad is not ready");
  }
  SendAd("OnInterstitialAdRevenuePaidEvent", adUnitId);
  const auto click = Tied(*this, [this, adUnitId] { SendAd("OnInterstitialAdClickedEvent", adUnitId); });
  co_await ShowAdCard(AdCardKind::Interstitial, click);
  // The card holds the input until the end of the frame in which it is closed.
  co_await NextFrame();
  SendAd("OnInterstitialAdHiddenEvent", adUnitId);
}

void PostBidStandIn::SendAd(const char* action, const std::string& adUnitId) const {
  Send({{"action", action},
        {"adunit_id", adUnitId},
        {"network_name", "placeholder"},
        {"creative_id", "placeholder-card"},
        {"revenue", loadedRevenue_}});
}

}  // namespace zen
