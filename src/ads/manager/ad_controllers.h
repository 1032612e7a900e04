#pragma once

#include <optional>
#include <string>

#include "ads/providers/ad_info.h"
#include "ads/providers/banner.h"

// The decisions that the ad manager leaves to collaborators, which the app may replace at any time.

namespace zen {

class AdsConfigManager;

class IInterstitialController {
 public:
  virtual ~IInterstitialController() = default;

  virtual bool ShouldShowForPlacement(const std::string& placementId) = 0;
  /// The form that the manager calls, with the ad that it would show.
  virtual bool ShouldShowForPlacement(const std::string& placementId, const std::optional<AdInfo>& /*adInfo*/) {
    return ShouldShowForPlacement(placementId);
  }
};

class IBannerController {
 public:
  virtual ~IBannerController() = default;

  virtual bool BannerEnabled() const = 0;
  virtual zen::BannerPosition BannerPosition() const = 0;
  virtual void SetBannerPosition(zen::BannerPosition position) = 0;
};

/// Keeps the player's input from the app while an ad plays.
class IAdBlocker {
 public:
  virtual ~IAdBlocker() = default;

  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

/// Follows the configuration's placement rules.
class DefaultInterstitialController final : public IInterstitialController {
 public:
  explicit DefaultInterstitialController(AdsConfigManager& configManager) : configManager_(configManager) {}

  bool ShouldShowForPlacement(const std::string& placementId) override;
  bool ShouldShowForPlacement(const std::string& placementId, const std::optional<AdInfo>& adInfo) override;

 private:
  AdsConfigManager& configManager_;
};

/// Follows the configuration alone, whatever position it is given.
class DefaultBannerController final : public IBannerController {
 public:
  explicit DefaultBannerController(AdsConfigManager& configManager) : configManager_(configManager) {}

  bool BannerEnabled() const override;
  zen::BannerPosition BannerPosition() const override;
  void SetBannerPosition(zen::BannerPosition) override {}

 private:
  AdsConfigManager& configManager_;
};

/// Uses the scene's AdBlocker. In a scene without one, ads run unblocked.
class DefaultAdBlocker final : public IAdBlocker {
 public:
  void Enable() override;
  void Disable() override;
};

}  // namespace zen
