#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/manager/ad_show_report.h"
#include "ads/manager/ads_config_manager.h"

namespace zen {

namespace AdFailureReasons {
inline constexpr char PlacementRefused[] = "ShouldShowForPlacement returned false";
inline constexpr char NotInitialized[] = "Not initialized";
inline constexpr char NotEnabled[] = "Not enabled";
inline constexpr char NoAdToShow[] = "No ad to show";
}  // namespace AdFailureReasons

/// One wish for an ad.
struct AdData {
  std::string Placement;
  std::function<void(bool)> CompleteCallback;
  SharedPayload CustomAnalyticsParams;
  /// Null when no unit is configured.
  std::shared_ptr<IAdUnit> AdUnit;
  /// The ad before it has left the input blocked.
  bool FollowsAnother = false;
};

/// The steps of a show, for either kind of ad. Whatever fails on the way, the callback runs once and input is freed.
class AdShowFlow : public Object {
 public:
  /// Drops what has expired, and picks a unit.
  AdData Prepare(const std::string& placement, std::function<void(bool)> completed, SharedPayload payload);
  AdShowResult Show(const AdData& data);
  std::unique_ptr<IDelayedAdWrapper> Postpone(AdData data);
  /// Ends a show that did not start.
  AdShowResult Refuse(const AdData& data, std::string_view reason) const;

 protected:
  /// A show that has started.
  struct Running {
    AdData data;
    AdInfo adInfo;
    CompletionSource<bool> result;
  };
  /// What to do when the ad is over, given whether it was worth a reward.
  using Completion = std::function<void(const Running&, bool)>;

  AdShowFlow(const AdKind& kind, AdManager& manager, AdsConfigManager& config, AdInventory& inventory,
             AdShowReport& report)
      : manager_(manager), config_(config), inventory_(inventory), kind_(kind), report_(report) {}

  /// Called just before the unit is shown.
  virtual Completion ChooseCompletion(const AdData& data) = 0;
  /// Lets the placement rules know of a finished ad.
  virtual void Record(const Running& show) = 0;
  void Finish(const Running& show, bool outcome);
  /// Runs the caller's callback; what that throws is logged.
  static void Notify(const AdData& data, bool outcome);
  static void LogUnit(const IAdUnit& unit);

  AdManager& manager_;
  AdsConfigManager& config_;
  AdInventory& inventory_;

 private:
  AdShowResult Start(const AdData& data);
  void ListenTo(IAdUnit& unit) const;
  void RequestAnother() const;

  const AdKind& kind_;
  AdShowReport& report_;
};

}  // namespace zen
