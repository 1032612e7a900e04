/*
 * Reads header-bidding keys, slots and request kinds from remote config, starts bid requests
 * through the installed client and passes each reply on to the mediation client.
 * InitializeHeaderBidding has to succeed first, since both Bid methods return early until its flag
 * is set. Start attaches the reply handlers, so a bid or an error ends up as a local parameter of
 * the ad unit it was requested for.
 */
#include "ads/providers/header_bidder.h"

#include <utility>

#include "engine/core/runtime.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

using Kind = HeaderBiddingClient::Kind;
using Request = HeaderBiddingClient::Request;

HeaderBiddingClient& Client() { return *Slot<HeaderBiddingService>().client; }

/// The remote value; none, with a warning, when it is empty.
std::optional<std::string> RequiredSetting(std::string_view key, std::string_view what) {
  std::string value = SDK::RemoteConfig().GetString(key).value_or("");
  if (!value.empty()) return value;
  Logs::Warning("[VNTSDK][Ads] The header-bidding {} is null or empty. Please check the configuration", what);
  return std::nullopt;
}

Request InterstitialRequest(std::string slot) {
  const std::string type =
      SDK::RemoteConfig()
          .GetStringWithExplicitDefaultValue("ads_amazon_interstitial_request_type", "interstitial")
          .value_or("");
  if (type == "video_320_480") return {.kind = Kind::Video, .slot = std::move(slot), .width = 320, .height = 480};
  // An empty type also lands here. Like any other unknown type it is logged and still yields an
  // interstitial request, so a bad remote value costs no bid.
  if (type != "interstitial") {
    Logs::Error("[VNTSDK][Ads] Unknown header-bidding request type \"{}\". The interstitial request is used instead",
                type);
  }
  return {.kind = Kind::Interstitial, .slot = std::move(slot)};
}

std::optional<Request> BannerRequest() {
  const bool tablet = MediationClient::Installed().IsTablet();
  const auto slot = tablet ? RequiredSetting("ads_amazon_android_leaderboard_id", "leaderboard id")
                           : RequiredSetting("ads_amazon_android_banner_id", "banner id");
  if (!slot) return std::nullopt;
  // The size follows the same tablet check as the slot: 728x90 goes with the leaderboard id,
  // 320x50 with the banner id.
  return Request{.kind = Kind::Banner, .slot = *slot, .width = tablet ? 728 : 320, .height = tablet ? 90 : 50};
}

}  // namespace

void HeaderBidder::InitializeHeaderBidding(const std::string& mediationNetwork, Mode mode) {
  const auto key = RequiredSetting("ads_amazon_android_sdk_key", "SDK key");
  if (!key) return;
  try {
    Client().Initialize(*key);
    if (mode == Mode::Test) {
      Client().EnableLogging();
      Client().EnableTestMode();
    }
    Client().SetMediationNetwork(mediationNetwork);
    // Set last, so that an exception from any client call above leaves bidding off.
    headerBiddingInitialized_ = true;
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Ads] Failed to initialize header bidding");
  }
}

void HeaderBidder::BidForInterstitial(const std::string& adUnitId) {
  if (!headerBiddingInitialized_ || !isFirstInterstitialLoad_) return;
  const auto slot = RequiredSetting("ads_amazon_android_interstitial_id", "interstitial id");
  if (!slot) return;
  // Cleared only once a slot is known, so a missing id does not use up the one bid.
  isFirstInterstitialLoad_ = false;
  Start(InterstitialRequest(*slot), {MediationClient::Format::Interstitial, adUnitId});
}

void HeaderBidder::BidForBanner(const std::string& adUnitId) {
  if (!headerBiddingInitialized_) return;
  // The stored id is emptied before anything else, so if no banner slot is configured below, the
  // released request cannot be released again.
  if (const auto previous = std::exchange(bannerAdRequest_, std::nullopt)) Client().Release(*previous);
  if (const auto request = BannerRequest()) {
    bannerAdRequest_ = Start(*request, {MediationClient::Format::Banner, adUnitId});
  }
}

HeaderBiddingClient::RequestId HeaderBidder::Start(Request request, const MediationClient::AdUnit& unit) const {
  const auto handOverAs = [&](std::string key) {
    // The unit and key are captured by copy because the reply may come after Start has returned.
    return Tied(*this,
                [unit, key](const Json& object) { MediationClient::Installed().SetLocalParameter(unit, key, object); });
  };
  request.onSuccess = handOverAs("amazon_ad_response");
  request.onFailure = handOverAs("amazon_ad_error");
  return Client().Start(std::move(request));
}

}  // namespace zen
