#pragma once

#include <string>

namespace zen {

/// What one impression earned, and where.
struct AdRevenue {
  std::string AdProviderName;
  std::string NetworkName;
  std::string AdUnit;
  /// "interstitial", "rewardedVideo" or "banner".
  std::string AdFormat;
  /// In US dollars.
  double Revenue = 0;
};

}  // namespace zen
