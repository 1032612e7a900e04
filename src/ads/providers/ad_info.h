#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zen {

/// What a provider tells of one ad.
struct AdInfo {
  /// What a unit holds while it has no loaded ad.
  static AdInfo Empty(std::string adUnit) {
    return {.AdUnit = std::move(adUnit), .NetworkName = "null", .CreativeId = "null"};
  }

  std::string AdUnit;
  std::optional<std::string> NetworkName;
  std::optional<std::string> CreativeId;
  /// Of one impression, as the network reports it.
  double Revenue = 0;
  /// The ad-quality service closed it.
  bool AdBlocked = false;

  bool operator==(const AdInfo&) const = default;
};

struct ErrorInfo {
  std::string AdUnit;
  std::optional<std::string> Message;
};

}  // namespace zen
