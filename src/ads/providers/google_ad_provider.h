#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/providers/post_bid_provider.h"
#include "engine/core/json_text.h"

namespace zen {

/// Post-bid interstitials through their plug-in. A call that fails there fails here; a malformed message is logged,
/// and still ends the show if it was meant to.
class GoogleAdProvider : public PostBidProvider {
 public:
  static constexpr std::string_view kClassName = "com.vantor.googleadprovider.GoogleAdProvider";
  static constexpr std::string_view kReplyNode = "VantorGoogleAdProviderCallbacks";

  std::string Name() const override { return "google_postbid"; }
  Task<> Init(AdManager& manager) override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const AdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) override;

  /// Takes one message of the plug-in's.
  void ProcessCallback(const std::string& text);

 private:
  void Dispatch(const Json& message);
  void EndShow(const std::function<void()>& announce);

  std::function<void()> interstitialCallback_;
};

}  // namespace zen
