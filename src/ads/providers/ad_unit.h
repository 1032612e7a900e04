#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/manager/ad_stats.h"
#include "ads/providers/ad_provider.h"
#include "engine/core/date_time.h"

namespace zen {

/// One ad slot of one provider: idle, loading or loaded. It passes the provider's events for its id on to its
/// callbacks.
class IAdUnit : public Object {
 public:
  /// "interstitial" or "rewarded".
  virtual std::string AnalyticsType() const = 0;
  bool IsConfigured() const { return !ConfiguredId().empty(); }
  zen::AdInfo EmptyAdInfo() const { return zen::AdInfo::Empty(AdUnitId); }

  /// Takes the id and the floor that are configured now.
  void PrepareForRequest();
  /// The unit stays idle when it has no id, when its provider is not ready, and when the provider throws.
  void Request();
  virtual void CheckIfExpired() = 0;
  /// Uses up the loaded ad. When it is over, the next one is requested, and then `completed` is told whether it was
  /// worth a reward.
  virtual void Show(std::function<void(bool)> completed) = 0;
  /// From now on the unit hears and reports nothing. A show under way still completes.
  void Destroy() { Expire(); }

  std::function<void(const zen::AdInfo&)> OnLoaded, OnShown, OnClicked, OnHidden;
  std::function<void(const ErrorInfo&)> OnFailedToLoad, OnFailedToDisplay;
  std::function<void()> OnExpired;

  bool IsLoading = false;
  bool IsLoaded = false;
  std::optional<std::string> Tag;
  /// The name of its provider.
  std::string Mediation;
  zen::AdInfo AdInfo;

  /// Of the last request.
  std::string AdUnitId;
  float CpmFloor = kNoCpmFloor;
  int FunnelId = 0;
  DateTime RequestStartedTime;
  /// Shared with the other units of its kind.
  std::shared_ptr<AdStats::RequestSlotId> RequestSlotId = std::make_shared<AdStats::RequestSlotId>();

 protected:
  /// The provider's events of one kind of ad.
  struct Events {
    Signal<const zen::AdInfo&>&loaded, &shown, &clicked, &hidden;
    Signal<const ErrorInfo&>&failedToLoad, &failedToDisplay;
    Signal<>& expired;
  };

  IAdUnit(AdProvider& provider, std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings);

  /// The last step of a derived constructor.
  void Attach(const Events& events);
  virtual std::string ConfiguredId() const { return settings_->AdUnitId(); }
  virtual void SendRequest() = 0;

  AdProvider& Provider() const { return *provider_; }
  const AdUnitSettings& Settings() const { return *settings_; }

 private:
  /// Events for this unit's id run `update` and then the callback; all others are ignored.
  template <class Event>
  void Relay(Signal<const Event&>& signal, const std::function<void(const Event&)>& callback,
             std::type_identity_t<std::function<void(const Event&)>> update = {});
  void EndLoading(std::optional<zen::AdInfo> ad);

  Ref<AdProvider> provider_;
  std::unique_ptr<AdUnitSettings> settings_;
};

}  // namespace zen
