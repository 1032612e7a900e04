/*
 * Ties an interstitial unit to its provider's interstitial signals and runs a show from start to
 * result. The provider reports only that a show has ended, so a DisplayWatch listens beside it for
 * a display failure and supplies the true or false.
 */
#include "ads/providers/interstitial_ad_unit.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/core/guarded.h"

namespace zen {
namespace {

/// Listens for as long as one show lasts, which may be longer than its unit does.
struct DisplayWatch : Object {
  explicit DisplayWatch(AdProvider& provider) {
    provider.InterstitialAdFailedToDisplay.Connect(*this, [this] { displayed = false; });
  }

  bool displayed = true;
};

}  // namespace

InterstitialAdUnit::InterstitialAdUnit(AdProvider& provider, std::optional<std::string> tag,
                                       std::unique_ptr<AdUnitSettings> settings)
    : IAdUnit(provider, std::move(tag), std::move(settings)) {
  Attach({.loaded = provider.InterstitialAdLoaded,
          .shown = provider.InterstitialAdShown,
          .clicked = provider.InterstitialAdClicked,
          .hidden = provider.InterstitialAdHidden,
          .failedToLoad = provider.InterstitialAdFailedToLoad,
          .failedToDisplay = provider.InterstitialAdFailedToDisplay,
          .expired = provider.InterstitialAdExpired});
}

void InterstitialAdUnit::Show(std::function<void(bool)> completed) {
  IsLoaded = false;
  const auto watch = std::make_shared<DisplayWatch>(Provider());
  // The callback holds the manager and the watch but not the unit, so it can run after the unit is
  // gone.
  Provider().ShowInterstitial(AdUnitId, [manager = Ref(Provider().Manager()), watch, completed = std::move(completed)] {
    Guarded([&] { manager->RequestInterstitial(); });
    // This relies on the provider raising its display failure before it calls back; otherwise a
    // failed show would report true.
    completed(watch->displayed);
  });
}

std::string InterstitialAdUnit::ConfiguredId() const {
  const auto& crossPromo = Provider().InterstitialAdUnitOverride;
  // An override that is unset, gives nothing or gives an empty string falls back to the configured
  // id.
  const std::string promoted = crossPromo ? crossPromo().value_or("") : "";
  return promoted.empty() ? IAdUnit::ConfiguredId() : promoted;
}

}  // namespace zen
