/*
 * Connects the mediation client to the provider's own events and ad units. Init builds the units
 * and the relays, then starts the client, and its task completes when the client signals that it
 * is initialised. Requests and shows go out through the client, and its callbacks come back
 * through Relay as provider events. A full-screen show is kept in a PendingShow from the Show call
 * until it is hidden or fails to display, and that is when its completion runs.
 */
#include "ads/providers/mediation_ad_provider.h"

#include <memory>
#include <vector>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "ads/providers/interstitial_ad_unit.h"
#include "ads/providers/rewarded_video_ad_unit.h"
#include "engine/core/text.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

using Format = MediationClient::Format;
using AdRecord = std::optional<MediationClient::AdRecord>;

MediationClient& Client() { return MediationClient::Installed(); }

AdInfo ConvertAdInfo(const std::string& adUnitId, const AdRecord& record) {
  // An empty id is reported as the text "null". Without a record, the info keeps what Empty gave
  // it.
  AdInfo info = AdInfo::Empty(adUnitId.empty() ? "null" : adUnitId);
  if (!record) return info;
  if (record->networkName) info.NetworkName = record->networkName;
  if (record->creativeId) info.CreativeId = record->creativeId;
  info.Revenue = record->revenue;
  return info;
}

ErrorInfo ConvertError(const std::string& adUnitId, int code) { return {adUnitId, fmt::format("code: {}", code)}; }

template <class Settings>
std::unique_ptr<Settings> RemoteSettings(const AdProvider& provider, const char* idKey, float AdsConfig::* floor) {
  // Both values are read through lambdas when asked for, so later config changes are picked up.
  // The second holds a reference to the provider, which must therefore outlive the settings.
  return std::make_unique<Settings>([idKey] { return SDK::RemoteConfig().GetString(idKey).value_or(""); },
                                    [&provider, floor] { return provider.Manager().Config().*floor; });
}

void CheckIfExpired(const MediationClient::AdUnit& adUnit, IAdUnit& unit, const Signal<>& expired) {
  if (!unit.IsLoaded || Client().IsReady(adUnit)) return;
  // Cleared before the signal, so subscribers already see the unit as not loaded, and a second
  // check raises nothing until another load.
  unit.IsLoaded = false;
  expired.Raise();
}

}  // namespace

std::string MediationAdProvider::LogPrefix() const { return fmt::format("[{}] VNT", Client().LogTag()); }

Task<> MediationAdProvider::Init(AdManager& manager) {
  AdProvider::Init(manager);
  // Connected before StartClient runs, so the signal cannot be missed however soon the client
  // raises it.
  Client().Initialized.Connect(*this, [this] {
    SetInitialized(true);
    initCompletion_.Complete();
  });
  ReloadInterstitialAdUnits();
  CreateRewardedVideo("default", RemoteSettings<AdUnitSettings>(*this, "ads_max_android_rewarded_video_id",
                                                                &AdsConfig::RewardedCpmFloor));
  DisableSequentialLoadingForAdUnits();

  Relay(Format::Interstitial,
        {InterstitialAdLoaded, InterstitialAdShown, InterstitialAdClicked, InterstitialAdHidden,
         InterstitialAdFailedToLoad, InterstitialAdFailedToDisplay},
        interstitial_);
  Relay(Format::Rewarded,
        {RewardedAdLoaded, RewardedAdShown, RewardedAdClicked, RewardedAdHidden, RewardedAdFailedToLoad,
         RewardedAdFailedToDisplay},
        rewardedVideo_);
  Relay(Client().CallbacksOf(Format::Banner).Loaded, BannerAdLoaded);
  Relay(Client().CallbacksOf(Format::Banner).Clicked, BannerAdClicked);

  bidder_.InitializeHeaderBidding(Name(),
                                  manager.DebugLogsEnabled() ? HeaderBidder::Mode::Test : HeaderBidder::Mode::Live);
  StartClient();
  return initCompletion_.GetTask();
}

void MediationAdProvider::ReloadInterstitialAdUnits() {
  DropInterstitials();
  if (const auto& entries = Manager().Config().MediationInterstitials) {
    for (const auto& entry : *entries) {
      // Id and floor are copied into the lambdas, since these outlive the loop and may outlive the
      // config entries.
      auto settings = std::make_unique<MediationAdUnitSettings>([id = entry.AndroidAdUnitId] { return id; },
                                                                [floor = entry.CpmFloor] { return floor; });
      settings->AutoRetryEnabled = entry.RetryEnabled;
      AddInterstitial(entry.Tag, std::move(settings));
    }
    // A list that is present but empty also ends here, leaving no interstitial units; the two
    // defaults below are for a config without a list.
    return;
  }
  AddInterstitial("high", RemoteSettings<MediationAdUnitSettings>(*this, "ads_max_android_highvalue_interstitial_id",
                                                                  &AdsConfig::HighvalueInterstitialCpmFloor));
  AddInterstitial("default", RemoteSettings<MediationAdUnitSettings>(*this, "ads_max_android_interstitial_id",
                                                                     &AdsConfig::InterstitialCpmFloor));
}

void MediationAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                              const AdUnitSettings& settings) {
  const MediationClient::AdUnit unit{Format::Interstitial, adUnitId};
  const auto* own = dynamic_cast<const MediationAdUnitSettings*>(&settings);
  Client().SetCpmFloor(unit, cpmFloor);
  // Written on every request, so an earlier "true" does not linger. Settings of another type make
  // the cast null and give "false", which leaves automatic retries on.
  Client().SetParameter(unit, "disable_auto_retries", own && !own->AutoRetryEnabled ? "true" : "false");
  Client().Load(unit);
  bidder_.BidForInterstitial(unit.id);
}

void MediationAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) {
  // Assigning drops a pending completion without calling it. The wrapper ignores the reward flag,
  // which means nothing for an interstitial.
  interstitial_ = {.completed = [completed = std::move(completed)](bool) { completed(); }};
  Client().Show({Format::Interstitial, adUnitId});
}

void MediationAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, InterstitialAdUnit& unit) {
  CheckIfExpired({Format::Interstitial, adUnitId}, unit, InterstitialAdExpired);
}

void MediationAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor) {
  const MediationClient::AdUnit unit{Format::Rewarded, adUnitId};
  Client().SetCpmFloor(unit, cpmFloor);
  Client().Load(unit);
}

void MediationAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completed) {
  // The new record also starts with rewardEarned false, so a reward from an earlier show cannot
  // count for this one.
  rewardedVideo_ = {.completed = std::move(completed)};
  Client().Show({Format::Rewarded, adUnitId});
}

void MediationAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, RewardedVideoAdUnit& unit) {
  CheckIfExpired({Format::Rewarded, adUnitId}, unit, RewardedAdExpired);
}

void MediationAdProvider::ShowBanner(BannerPosition position, float cpmFloor) {
  // A call before initialisation is dropped, not queued; the caller has to ask again.
  if (Initialized()) banner_.Show(position, cpmFloor);
}

BannerType MediationAdProvider::GetBannerType() const {
  return Client().IsTablet() ? BannerType::BigBanner : BannerType::Banner;
}

void MediationAdProvider::DisableSequentialLoadingForAdUnits() const {
  const auto& entries = Manager().Config().MediationInterstitials;
  if (!entries) return;
  std::vector<std::string> ids;
  for (const auto& entry : *entries) {
    if (!entry.SequentialLoadingEnabled) ids.push_back(entry.AndroidAdUnitId);
  }
  // The ids go out as one list: units "a" and "b" with sequential loading off give "a,b". With
  // none, the parameter is left unset.
  if (!ids.empty()) Client().SetGlobalParameter("disable_b2b_ad_unit_ids", Join(ids, ","));
}

void MediationAdProvider::StartClient() const {
  Client().SetSdkKey(SDK::RemoteConfig().GetString("ads_max_sdk_key").value_or(""));
  Client().SetUserId(SDK::GameServer().ExternalId());
  if (Manager().DebugLogsEnabled()) Client().EnableVerboseLogging();
  if (SDK::RemoteConfig().GetBoolWithExplicitDefaultValue("ads_max_mute", true)) Client().Mute();
  // Comes last, so that the key, user id, logging and mute settings are in place when the client
  // starts.
  Client().Initialize();
}

void MediationAdProvider::Relay(MediationClient::Callbacks::AdSignal& callback, const Signal<const AdInfo&>& event) {
  callback.Connect(*this, [&event](const std::string& id, const AdRecord& ad) { event.Raise(ConvertAdInfo(id, ad)); });
}

void MediationAdProvider::Relay(Format format, const Events& events, PendingShow& show) {
  // The completion is taken out first, since a subscriber or the completion itself may start the next show.
  const auto endShow = [&show](const auto& event, const auto& argument) {
    // From here a new show can fill the slot without being wiped when this one finishes.
    const PendingShow ended = std::exchange(show, {});
    event.Raise(argument);
    // After a reward, Hidden ends in completed(true); without one, Hidden or DisplayFailed ends in
    // completed(false).
    if (ended.completed) ended.completed(ended.rewardEarned);
  };
  auto& callbacks = Client().CallbacksOf(format);
  Relay(callbacks.Loaded, events.loaded);
  // The shown event follows the revenue callback, so its AdInfo carries what the impression
  // earned.
  Relay(callbacks.RevenuePaid, events.shown);
  Relay(callbacks.Clicked, events.clicked);
  callbacks.RewardReceived.Connect(*this, [&show] { show.rewardEarned = true; });
  // A failed load leaves the pending show alone, since it is no end of a show.
  callbacks.LoadFailed.Connect(
      *this, [events](const std::string& id, int code) { events.failedToLoad.Raise(ConvertError(id, code)); });
  // Copying the events copies references, so the handlers raise the provider's own signals, and
  // the pending show is likewise the provider's member. Both must outlive the connections.
  callbacks.DisplayFailed.Connect(
      *this, [=](const std::string& id, int code) { endShow(events.failedToDisplay, ConvertError(id, code)); });
  callbacks.Hidden.Connect(
      *this, [=](const std::string& id, const AdRecord& ad) { endShow(events.hidden, ConvertAdInfo(id, ad)); });
}

}  // namespace zen
