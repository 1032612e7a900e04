#include "ads/providers/ad_unit.h"

#include <utility>

namespace zen {

IAdUnit::IAdUnit(AdProvider& provider, std::optional<std::string> tag, std::unique_ptr<AdUnitSettings> settings)
    : Tag(std::move(tag)), Mediation(provider.Name()), provider_(provider), settings_(std::move(settings)) {}

void IAdUnit::PrepareForRequest() {
  AdUnitId = ConfiguredId();
  CpmFloor = settings_->CpmFloor();
}

void IAdUnit::Request() {
  RequestStartedTime = DateTime::UtcNow();
  if (!provider_->Initialized() || AdUnitId.empty()) return;
  IsLoading = true;
  try {
    SendRequest();
  } catch (...) {
    // No answer will come, and a unit that is loading is never requested again.
    IsLoading = false;
    throw;
  }
}

template <class Event>
void IAdUnit::Relay(Signal<const Event&>& signal, const std::function<void(const Event&)>& callback,
                    std::type_identity_t<std::function<void(const Event&)>> update) {
  signal.Connect(*this, [this, &callback, update = std::move(update)](const Event& event) {
    if (event.AdUnit != AdUnitId) return;
    if (update) update(event);
    // A copy, since the callback may bring about the end of this unit.
    if (const auto report = callback) report(event);
  });
}

void IAdUnit::Attach(const Events& events) {
  const auto forgetAd = [this](const auto&) { AdInfo = EmptyAdInfo(); };
  Relay(events.loaded, OnLoaded, [this](const zen::AdInfo& ad) { EndLoading(ad); });
  Relay(events.failedToLoad, OnFailedToLoad, [this](const ErrorInfo&) { EndLoading(std::nullopt); });
  Relay(events.shown, OnShown);
  Relay(events.clicked, OnClicked);
  Relay(events.hidden, OnHidden, forgetAd);
  Relay(events.failedToDisplay, OnFailedToDisplay, forgetAd);
  // An expiry names no unit, so all of them hear it.
  events.expired.Connect(*this, [this] {
    AdInfo = EmptyAdInfo();
    if (const auto report = OnExpired) report();
  });
  AdUnitId = ConfiguredId();
  AdInfo = EmptyAdInfo();
}

void IAdUnit::EndLoading(std::optional<zen::AdInfo> ad) {
  IsLoading = false;
  IsLoaded = ad.has_value();
  AdInfo = std::move(ad).value_or(EmptyAdInfo());
}

}  // namespace zen
