#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zen {

/// A cpm floor below zero is no floor.
inline constexpr float kNoCpmFloor = -1;
/// A cpm is the price of so many impressions.
inline constexpr int kImpressionsPerCpm = 1000;

/// Where a unit's id and floor come from. They are asked for at every read, so they follow the remote configuration.
class AdUnitSettings {
 public:
  AdUnitSettings(std::function<std::string()> adUnitId, std::function<float()> cpmFloor)
      : adUnitId_(std::move(adUnitId)), cpmFloor_(std::move(cpmFloor)) {}
  virtual ~AdUnitSettings() = default;

  /// Empty for a unit that is not configured.
  std::string AdUnitId() const { return adUnitId_(); }
  float CpmFloor() const { return cpmFloor_(); }

 private:
  std::function<std::string()> adUnitId_;
  std::function<float()> cpmFloor_;
};

namespace PlatformHelper {
/// The one of the two ids that this build uses.
inline std::string GetId(const std::string& /*iosId*/, std::string androidId) { return androidId; }
}  // namespace PlatformHelper

}  // namespace zen
