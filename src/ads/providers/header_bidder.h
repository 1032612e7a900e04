#pragma once

#include <optional>
#include <string>

#include "ads/providers/header_bidding_client.h"
#include "ads/providers/mediation_client.h"
#include "engine/core/object.h"

namespace zen {

/// Fetches header bids and hands them to the mediation service. Until it has been initialised with a key, it does
/// nothing.
class HeaderBidder : public Object {
 public:
  enum class Mode { Live, Test };

  /// A missing key and any failure are only logged.
  void InitializeHeaderBidding(const std::string& mediationNetwork, Mode mode);
  /// Only the first interstitial of a process gets a bid.
  void BidForInterstitial(const std::string& adUnitId);
  /// Takes the place of the previous banner's request.
  void BidForBanner(const std::string& adUnitId);

 private:
  HeaderBiddingClient::RequestId Start(HeaderBiddingClient::Request request, const MediationClient::AdUnit& unit) const;

  bool headerBiddingInitialized_ = false;
  bool isFirstInterstitialLoad_ = true;
  std::optional<HeaderBiddingClient::RequestId> bannerAdRequest_;
};

}  // namespace zen
