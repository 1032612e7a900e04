/*
 * Runs the ads of the game through one persistent manager that picks a network handler for
 * banners, interstitials and reward ads. Start-up goes from OnStart, through a region check when
 * the settings call for one, to InitializeAds, which creates handlers only once ads are enabled
 * and any needed consent is known. After that a request goes from the manager to the handler of
 * its kind, and the handler's signals come back through the manager's own. Failed loads are tried
 * again after a wait, with one pending retry per kind. The consent status is the one value saved
 * between sessions, and a change to it either reaches the running handlers or starts the ads that
 * were waiting for it.
 */
#include "games/levelpack/rolling_balls/mobile_ads_manager.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "engine/system/web_requests.h"
#include "games/levelpack/kit/logger.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/singleton_settings_asset.h"

namespace zen::rolling_balls {
namespace {

using levelpack::Logger;

// For the log only. A value outside the enumerators reads as "Unknown" too.
constexpr const char* ConsentName(ConsentType type) {
  switch (type) {
    case ConsentType::Personalized:
      return "Personalized";
    case ConsentType::NonPersonalized:
      return "NonPersonalized";
    case ConsentType::Unknown:
      break;
  }
  return "Unknown";
}

constexpr const char* LocationName(UserLocation location) {
  switch (location) {
    case UserLocation::InEEA:
      return "InEEA";
    case UserLocation::NotInEEA:
      return "NotInEEA";
    case UserLocation::Unknown:
      break;
  }
  return "Unknown";
}

// The settings hold a plain number, so it is checked before the cast: 0 to 5 become that position,
// while -1 or 6 become Bottom.
BannerPosition PositionOf(int value) {
  return value >= 0 && value <= 5 ? static_cast<BannerPosition>(value) : BannerPosition::Bottom;
}

// Any id but kNone counts as enabled, even one that no handler knows; CreateAdNetworkHandler
// throws for that one later.
bool Enabled(const std::string& networkId) { return networkId != AdNetworks::kNone; }

// The slot for the one manager. InitializeInstance fills it; Instance and Exists read it.
struct Single {
  Ref<MobileAdsManager> instance;
};

}  // namespace

MobileAdsSettings& MobileAdsSettings::Instance() {
  return levelpack::SingletonSettingsAsset<MobileAdsSettings>::Instance();
}

MobileAdsSettings::ConsentSetting MobileAdsSettings::Consent() const {
  // A stored number outside 0 to 2 reads as NotRequired.
  return consentSetting >= 0 && consentSetting <= 2 ? static_cast<ConsentSetting>(consentSetting)
                                                    : ConsentSetting::NotRequired;
}

// The handlers

void AdNetworkHandler::Initialize() { DoInitialize(); }

// Shared path of all load, show and hide calls: log the intent if there is one, refuse with the
// error before initialization, else run the handler's own step. Loads pass no intent and so log
// only when refused. True means that the step was called, not that an ad has loaded or is on
// screen; that is told by the signals.
bool AdNetworkHandler::Attempt(const char* intent, const char* error, void (AdNetworkHandler::*act)()) {
  if (intent) Logger::Log(LogTag(), intent);
  if (!isInitialized) {
    Logger::LogError(LogTag(), error);
    return false;
  }
  (this->*act)();
  return true;
}

bool AdNetworkHandler::LoadBannerAd() {
  return Attempt(nullptr, "Cannot show banner, network handler has not been initialized",
                 &AdNetworkHandler::DoLoadBannerAd);
}
bool AdNetworkHandler::ShowBannerAd() {
  return Attempt("Showing banner ad", "Cannot show banner, network handler has not been initialized",
                 &AdNetworkHandler::DoShowBannerAd);
}
bool AdNetworkHandler::HideBannerAd() {
  return Attempt("Hiding banner ad", "Cannot show/hide banner, network handler has not been initialized",
                 &AdNetworkHandler::DoHideBannerAd);
}
bool AdNetworkHandler::LoadInterstitialAd() {
  return Attempt(nullptr, "Cannot pre-load interstitial ad, network handler has not been initialized",
                 &AdNetworkHandler::DoLoadInterstitialAd);
}
bool AdNetworkHandler::ShowInterstitialAd() {
  return Attempt("Showing interstitial ad", "Cannot show interstitial ad, network handler has not been initialized",
                 &AdNetworkHandler::DoShowInterstitialAd);
}
bool AdNetworkHandler::LoadRewardAd() {
  return Attempt(nullptr, "Cannot pre-load reward ad, network handler has not been initialized",
                 &AdNetworkHandler::DoLoadRewardAd);
}
bool AdNetworkHandler::ShowRewardAd() {
  return Attempt("Showing reward ad", "Cannot show reward ad, network handler has not been initialized",
                 &AdNetworkHandler::DoShowRewardAd);
}

void AdNetworkHandler::SetConsentStatus(ConsentType status) {
  // The status is stored even before initialization, so DoInitialize can already read it. The
  // update hook runs only on a handler that is up.
  consentStatus = status;
  if (isInitialized) ConsentStatusUpdated();
}

// Logs and returns without setting isInitialized. As long as that flag is false, Attempt turns
// down each load, show and hide.
void AdMobNetworkHandler::DoInitialize() {
  Logger::Log(LogTag(), "Initializing AdMob, App Id: " + MobileAdsSettings::Instance().adMobConfig.Device().appId);
  Logger::LogError(LogTag(), "AdMob has not been setup in Mobile Ads Settings");
}

BannerPosition AdMobNetworkHandler::DoGetBannerPosition() const {
  return PositionOf(MobileAdsSettings::Instance().adMobConfig.Device().bannerPosition);
}

// Leaves isInitialized untouched as well, with the same effect on later calls.
void VideoAdsNetworkHandler::DoInitialize() {
  Logger::Log(LogTag(), "Initializing the video ad network");
  Logger::LogError(LogTag(), "The video ad network has not been setup in Mobile Ads Settings");
}

int VideoAdsNetworkHandler::DoGetBannerHeightInPixels() const {
  // A height of 50 density-independent pixels, where 160 dpi means one pixel each: 320 dpi gives
  // 100 pixels, 480 dpi gives 150.
  return RoundToInt(Slot<Device>().display.dpi * 50 / 160);
}

BannerPosition VideoAdsNetworkHandler::DoGetBannerPosition() const {
  return PositionOf(MobileAdsSettings::Instance().videoAdsConfig.Device().bannerPosition);
}

// The manager

MobileAdsManager* MobileAdsManager::Instance() {
  Ref<MobileAdsManager>& single = Slot<Single>().instance;
  // Looks in three places in turn: the slot, then the stage for a manager that has not claimed the
  // slot yet, and last a new node. InitializeInstance may be called a second time here for a
  // manager that ran it in OnCreate, which its flag makes harmless.
  if (single) return single.Get();
  MobileAdsManager* manager = Slot<Stage>().Find<MobileAdsManager>();
  if (!manager) manager = &Slot<Stage>().Scene().AddChild("MobileAdsManager").Add<MobileAdsManager>();
  manager->InitializeInstance();
  // Read from the slot again, because InitializeInstance decides whether the manager found here is
  // the one that stays.
  return Slot<Single>().instance.Get();
}

// Creates nothing, unlike Instance(), so it suits code that only wants to know.
bool MobileAdsManager::Exists() { return static_cast<bool>(Slot<Single>().instance); }

void MobileAdsManager::OnCreate() {
  // A manager that finds another in the slot is the surplus one. It must return before LoadSave,
  // and InitializeInstance then removes it. If Instance() has already put this very manager in the
  // slot, the normal path below still runs, so it registers and loads its consent.
  if (Ref<MobileAdsManager>& single = Slot<Single>().instance; single && single.Get() != this) {
    // The one that came with an earlier scene lives on; it is this scene's registry that saves it now.
    single->RegisterWithSaves();
    InitializeInstance();
    return;
  }
  RegisterWithSaves();
  // Loaded here, ahead of OnStart, because OnStart decides by the consent status whether to check
  // the region. With no save manager the null passed on leaves the status as it is.
  LoadSave(levelpack::SaveManager::Exists() ? levelpack::SaveManager::Instance()->LoadSave(kSaveId) : nullptr);
  InitializeInstance();
}

void MobileAdsManager::RegisterWithSaves() {
  if (levelpack::SaveManager* saves = levelpack::SaveManager::Registered()) saves->Register(*this);
}

void MobileAdsManager::InitializeInstance() {
  // May be reached from both OnCreate and Instance(), so only the first successful call does the
  // work.
  if (isInstanceInitialized_) return;
  Ref<MobileAdsManager>& single = Slot<Single>().instance;
  if (single && single.Get() != this) {
    Logger::Log(kTag, "There is already an instance of MobileAdsManager in the scene, destroying second instance now.");
    // The flag stays false for the removed manager, so its OnStart and InitializeAds return at
    // once.
    Remove();
    return;
  }
  Logger::Log(kTag, "Initializing instance");
  single = *this;
  isInstanceInitialized_ = true;
  // Persistent, so that the manager and its handlers live on when the scene changes.
  GetNode().MakePersistent();
}

// Stores the enumerator's own number. Renumbering ConsentType would change the meaning of existing
// saves, and LoadSave accepts only 0 to 2.
Json MobileAdsManager::Save() { return Json{{"consent_status", static_cast<int>(consentStatus_)}}; }

void MobileAdsManager::LoadSave(const Json* saved) {
  // A missing save, a wrong type or a number out of range leaves the current status alone: 2 is
  // taken, while 3, "2" and 2.0 are ignored.
  if (!saved || !saved->is_object()) return;
  const auto status = saved->find("consent_status");
  if (status == saved->end() || !status->is_number_integer()) return;
  const int value = status->get<int>();
  if (value >= 0 && value <= 2) consentStatus_ = static_cast<ConsentType>(value);
}

void MobileAdsManager::OnStart() {
  if (!isInstanceInitialized_) return;
  const MobileAdsSettings& settings = MobileAdsSettings::Instance();
  // The region matters only while consent is unknown and the setting depends on the place. A
  // status known from the save skips the request, since InitializeAds goes ahead with a known
  // status wherever the player is.
  if (consentStatus_ == ConsentType::Unknown &&
      settings.Consent() == MobileAdsSettings::ConsentSetting::RequireOnlyInEEA) {
    Logger::Log(kTag,
                "User consent is unknown and the consent setting is \"require only in EEA\", checking is user is in "
                "EEA now...");
    // The reply comes after OnStart has returned, so the task is kept in a member.
    // CheckUserLocation calls InitializeAds itself, hence the return without it.
    regionCheck_ = CheckUserLocation();
    return;
  }
  InitializeAds();
}

Task<> MobileAdsManager::CheckUserLocation() {
  const std::string url = MobileAdsSettings::Instance().regionCheckUrl;
  const WebResponse response = co_await Slot<WebRequests>().Send({.url = url, .timeLimit = std::chrono::seconds(30)});
  // A failed connection and any status outside 200 to 299 end the same way, with the location
  // unknown.
  if (response.connectionError || response.status < 200 || response.status >= 300) {
    const std::string error =
        response.connectionError ? *response.connectionError : fmt::format("HTTP status {}", response.status);
    Logger::LogError(kTag, "Error when checking users location, error: " + error);
    userLocation_ = UserLocation::Unknown;
  } else {
    // The false turns off exceptions: a body that is not JSON yields a discarded value, which is
    // not an object and so lands in the error branch below.
    const Json body = Json::parse(response.body, nullptr, false);
    const auto member = body.is_object() ? body.find("is_request_in_eea_or_unknown") : body.end();
    // Only a real boolean counts. True gives InEEA, false gives NotInEEA, and the text "false" or
    // a missing member gives Unknown.
    if (body.is_object() && member != body.end() && member->is_boolean()) {
      userLocation_ = member->get<bool>() ? UserLocation::InEEA : UserLocation::NotInEEA;
    } else {
      Logger::LogError(kTag, "Could not parse response, invalid or unexpected format");
      userLocation_ = UserLocation::Unknown;
    }
  }
  Logger::Log(kTag, std::string("User location: ") + LocationName(userLocation_));
  // Runs whatever the outcome. If consent was given during the request and the ads are already up,
  // InitializeAds returns at once.
  InitializeAds();
}

bool MobileAdsManager::RequireUserConsent() const {
  switch (MobileAdsSettings::Instance().Consent()) {
    case MobileAdsSettings::ConsentSetting::NotRequired:
      return false;
    case MobileAdsSettings::ConsentSetting::RequireAll:
      return true;
    case MobileAdsSettings::ConsentSetting::RequireOnlyInEEA:
      break;
  }
  // An unknown location is treated like one inside the EEA, so a failed check asks for consent
  // rather than skipping it.
  return userLocation_ != UserLocation::NotInEEA;
}

void MobileAdsManager::InitializeAds() {
  // Can be called again after any early return below, since isAdsInitialized_ rises only at the
  // end. That is how ads held back for consent start later, from SetConsentStatus.
  if (!isInstanceInitialized_ || isAdsInitialized_) return;
  Logger::Log(kTag, "Initializing ads");
  if (!AreAdsEnabled()) {
    Logger::Log(kTag, "Ads are not enabled in settings, ads will not be initialized or requested");
    return;
  }
  if (RequireUserConsent()) {
    // Only an unknown status stops here. NonPersonalized is an answer too, and lets the ads start.
    if (consentStatus_ == ConsentType::Unknown) {
      Logger::Log(kTag, "Consent is required and has not been given, ads will not be initialized or requested");
      if (showConsentPopup && levelpack::PopupManager::Exists()) {
        levelpack::PopupManager::Instance()->Show(consentPopupId);
      }
      return;
    }
    Logger::Log(kTag, std::string("Consent type is set to: ") + ConsentName(consentStatus_));
  }
  CreateAdNetworkHandlers();
  // Raised before the signal, so a listener that sets the consent status reaches the new handlers
  // instead of entering InitializeAds again.
  isAdsInitialized_ = true;
  OnInitialized.Raise();
}

// The order matters: handlers are created, told which kinds they serve and connected, then given
// the consent status, and only then initialized. So they start with the right status, and signals
// raised during initialization already reach the manager.
void MobileAdsManager::CreateAdNetworkHandlers() {
  networkHandlers_.clear();
  const MobileAdsSettings::PlatformSettings& platform = MobileAdsSettings::Instance().Platform();
  const struct {
    Kind kind;
    bool enabled;
    const std::string& networkId;
    const char* error;
  } kinds[] = {
      {Kind::Banner, AreBannerAdsEnabled(), platform.bannerNetworkId, "Could not create banner AdNetworkHandler: "},
      {Kind::Interstitial, AreInterstitialAdsEnabled(), platform.interstitialNetworkId,
       "Could not create interstitial AdNetworkHandler: "},
      {Kind::Reward, AreRewardAdsEnabled(), platform.rewardNetworkId, "Could not create reward AdNetworkHandler: "},
  };
  for (const auto& each : kinds) {
    if (!each.enabled) continue;
    try {
      AdNetworkHandler* handler = CreateAdNetworkHandler(each.networkId);
      // Null means that an earlier kind already made the handler for this network. If banners and
      // interstitials share an id, the first round creates the handler and the second finds it
      // here, and both flags end up set on the one object.
      if (!handler) handler = HandlerOf(each.networkId);
      if (!handler) continue;
      (each.kind == Kind::Banner         ? handler->bannerAdsEnabled
       : each.kind == Kind::Interstitial ? handler->interstitialAdsEnabled
                                         : handler->rewardAdsEnabled) = true;
      Connect(*handler, each.kind);
    } catch (const std::exception& error) {
      // An unknown network id costs only its own kind; the loop goes on with the others.
      Logger::LogError(kTag, std::string(each.error) + error.what());
    }
  }
  HandToHandlers(consentStatus_);
  for (auto& [id, handler] : networkHandlers_) {
    // A handler shared by several kinds appears once in the map, so it is initialized once.
    if (!handler->isInitialized) handler->Initialize();
  }
}

// Returns null for an id that already has a handler and throws for an unknown one, so callers must
// tell the two apart. The map owns the handler; the returned pointer is good until the map is
// cleared.
AdNetworkHandler* MobileAdsManager::CreateAdNetworkHandler(const std::string& networkId) {
  if (networkHandlers_.contains(networkId)) return nullptr;
  std::unique_ptr<AdNetworkHandler> handler;
  if (networkId == AdNetworks::kAdMob) {
    handler = std::make_unique<AdMobNetworkHandler>();
  } else if (networkId == AdNetworks::kVideoAds) {
    handler = std::make_unique<VideoAdsNetworkHandler>();
  } else {
    throw std::invalid_argument("Unknown ad network id: " + networkId);
  }
  return networkHandlers_.emplace(networkId, std::move(handler)).first->second.get();
}

void MobileAdsManager::Connect(AdNetworkHandler& handler, Kind kind) {
  // Passes a handler's signal on to the manager's own. The lambda outlives this call, but what it
  // captures is the target signal itself, a member of this manager, and not the parameter.
  const auto relay = [this](Signal<>& from, Signal<>& to) { from.Connect(*this, [&to] { to.Raise(); }); };
  switch (kind) {
    case Kind::Banner:
      relay(handler.OnBannerAdLoading, OnBannerAdLoading);
      relay(handler.OnBannerAdLoaded, OnBannerAdLoaded);
      handler.OnBannerAdFailedToLoad.Connect(*this, [this] {
        // The retry is scheduled before listeners hear of the failure. A listener that answers by
        // loading again goes through Load, which cancels this retry, so the two do not both run.
        RetryLoad(Kind::Banner);
        OnBannerAdFailedToLoad.Raise();
      });
      relay(handler.OnBannerAdShown, OnBannerAdShown);
      relay(handler.OnBannerAdHidden, OnBannerAdHidden);
      break;
    case Kind::Interstitial:
      relay(handler.OnInterstitialAdLoading, OnInterstitialAdLoading);
      relay(handler.OnInterstitialAdLoaded, OnInterstitialAdLoaded);
      handler.OnInterstitialAdFailedToLoad.Connect(*this, [this] {
        RetryLoad(Kind::Interstitial);
        OnInterstitialAdFailedToLoad.Raise();
      });
      relay(handler.OnInterstitialAdShowing, OnInterstitialAdShowing);
      relay(handler.OnInterstitialAdShown, OnInterstitialAdShown);
      handler.OnInterstitialAdClosed.Connect(*this, [this] {
        // The callback given with this showing goes first, then the signal for everyone.
        if (onInterstitialAdClosedCallback_) onInterstitialAdClosedCallback_();
        OnInterstitialAdClosed.Raise();
      });
      break;
    case Kind::Reward:
      relay(handler.OnRewardAdLoading, OnRewardAdLoading);
      relay(handler.OnRewardAdLoaded, OnRewardAdLoaded);
      handler.OnRewardAdFailedToLoad.Connect(*this, [this] {
        RetryLoad(Kind::Reward);
        OnRewardAdFailedToLoad.Raise();
      });
      relay(handler.OnRewardAdShowing, OnRewardAdShowing);
      relay(handler.OnRewardAdShown, OnRewardAdShown);
      handler.OnRewardAdClosed.Connect(*this, [this] {
        if (onRewardAdClosedCallback_) onRewardAdClosedCallback_();
        OnRewardAdClosed.Raise();
      });
      handler.OnRewardAdGranted.Connect(*this, [this](const std::string& reward, double amount) {
        // The same order as for closing: the caller of ShowRewardAd hears of the reward before the
        // general listeners, with the same name and amount.
        if (onRewardGrantedCallback_) onRewardGrantedCallback_(reward, amount);
        OnRewardAdGranted.Raise(reward, amount);
      });
      break;
  }
}

// Returned by reference, so that callers can cancel, replace or empty the slot of that kind.
std::optional<Routine>& MobileAdsManager::RetryOf(Kind kind) {
  return kind == Kind::Banner         ? bannerRetryRoutine_
         : kind == Kind::Interstitial ? interstitialRetryRoutine_
                                      : rewardRetryRoutine_;
}

void MobileAdsManager::RetryLoad(Kind kind) {
  if (!retryLoadIfFailed) return;
  std::optional<Routine>& retry = RetryOf(kind);
  // A second failure restarts the wait instead of adding another, so each kind has at most one
  // retry pending.
  if (retry) retry->Cancel();
  retry = RetryAfterWait(kind);
}

Routine MobileAdsManager::RetryAfterWait(Kind kind) {
  // The wait is in seconds. The state is looked at only afterwards: an ad that is loading or
  // loaded by then makes the retry pointless, and it ends without a request.
  co_await Delay(Seconds(retryWaitTime));
  switch (kind) {
    case Kind::Banner:
      if (BannerAdState() == AdState::None) LoadBannerAd();
      break;
    case Kind::Interstitial:
      if (InterstitialAdState() == AdState::None) LoadInterstitialAd();
      break;
    case Kind::Reward:
      if (RewardAdState() == AdState::None) LoadRewardAd();
      break;
  }
}

bool MobileAdsManager::AreAdsEnabled() const { return MobileAdsSettings::Instance().adsEnabled; }
bool MobileAdsManager::AreBannerAdsEnabled() const {
  // Needs both the general switch and a network for this kind. The two checks below work alike for
  // their own kinds.
  return AreAdsEnabled() && Enabled(MobileAdsSettings::Instance().Platform().bannerNetworkId);
}
bool MobileAdsManager::AreInterstitialAdsEnabled() const {
  return AreAdsEnabled() && Enabled(MobileAdsSettings::Instance().Platform().interstitialNetworkId);
}
bool MobileAdsManager::AreRewardAdsEnabled() const {
  return AreAdsEnabled() && Enabled(MobileAdsSettings::Instance().Platform().rewardNetworkId);
}

// Uses find, so that asking never adds an entry. Kinds set to kNone get no handler when the map is
// filled.
AdNetworkHandler* MobileAdsManager::HandlerOf(const std::string& networkId) const {
  const auto found = networkHandlers_.find(networkId);
  return found == networkHandlers_.end() ? nullptr : found->second.get();
}

AdNetworkHandler* MobileAdsManager::BannerAdHandler() const {
  // Goes by the network id in the settings at the time of the call, so two kinds with the same id
  // give the same handler.
  return HandlerOf(MobileAdsSettings::Instance().Platform().bannerNetworkId);
}
AdNetworkHandler* MobileAdsManager::InterstitialAdHandler() const {
  return HandlerOf(MobileAdsSettings::Instance().Platform().interstitialNetworkId);
}
AdNetworkHandler* MobileAdsManager::RewardAdHandler() const {
  return HandlerOf(MobileAdsSettings::Instance().Platform().rewardNetworkId);
}

AdState MobileAdsManager::BannerAdState() const {
  const AdNetworkHandler* handler = BannerAdHandler();
  // Without a handler the state is None, the same as for a handler with nothing loaded; the state
  // alone does not tell whether the kind is enabled.
  return handler ? handler->BannerAdState : AdState::None;
}
AdState MobileAdsManager::InterstitialAdState() const {
  const AdNetworkHandler* handler = InterstitialAdHandler();
  return handler ? handler->InterstitialAdState : AdState::None;
}
AdState MobileAdsManager::RewardAdState() const {
  const AdNetworkHandler* handler = RewardAdHandler();
  return handler ? handler->RewardAdState : AdState::None;
}

AdNetworkHandler* MobileAdsManager::HandlerFor(Kind kind) const {
  // Two ways to get null: before initialization it is silent, and after it a kind without a
  // handler leaves a warning in the log.
  if (!IsInitialized()) return nullptr;
  AdNetworkHandler* handler = kind == Kind::Banner         ? BannerAdHandler()
                              : kind == Kind::Interstitial ? InterstitialAdHandler()
                                                           : RewardAdHandler();
  if (!handler) {
    Logger::LogWarning(kTag, kind == Kind::Banner         ? "Banner ads are not enabled"
                             : kind == Kind::Interstitial ? "Interstitial ads are not enabled"
                                                          : "Reward ads are not enabled");
  }
  return handler;
}

bool MobileAdsManager::Load(Kind kind) {
  AdNetworkHandler* handler = HandlerFor(kind);
  if (!handler) return false;
  std::optional<Routine>& retry = RetryOf(kind);
  // A load asked for now takes the place of a waiting retry, which would otherwise ask a second
  // time. The slot is emptied as well, and a new failure fills it again.
  if (retry) retry->Cancel();
  retry.reset();
  return kind == Kind::Banner         ? handler->LoadBannerAd()
         : kind == Kind::Interstitial ? handler->LoadInterstitialAd()
                                      : handler->LoadRewardAd();
}

bool MobileAdsManager::LoadBannerAd() { return Load(Kind::Banner); }
bool MobileAdsManager::LoadInterstitialAd() { return Load(Kind::Interstitial); }
bool MobileAdsManager::LoadRewardAd() { return Load(Kind::Reward); }

bool MobileAdsManager::ShowBannerAd() {
  AdNetworkHandler* handler = HandlerFor(Kind::Banner);
  return handler && handler->ShowBannerAd();
}

bool MobileAdsManager::HideBannerAd() {
  AdNetworkHandler* handler = HandlerFor(Kind::Banner);
  return handler && handler->HideBannerAd();
}

bool MobileAdsManager::ShowInterstitialAd(AdEvent closed) {
  AdNetworkHandler* handler = HandlerFor(Kind::Interstitial);
  if (!handler) return false;
  // Stored before the ad is shown, so that a handler which closes it within the call still finds
  // the callback. Without a handler the method has already returned false, and a callback from an
  // earlier showing stays in place.
  onInterstitialAdClosedCallback_ = std::move(closed);
  return handler->ShowInterstitialAd();
}

bool MobileAdsManager::ShowRewardAd(AdEvent closed, RewardAdGrantedEvent granted) {
  AdNetworkHandler* handler = HandlerFor(Kind::Reward);
  if (!handler) return false;
  // Both callbacks are replaced together, so a grant is not reported to the caller of an earlier
  // showing.
  onRewardAdClosedCallback_ = std::move(closed);
  onRewardGrantedCallback_ = std::move(granted);
  return handler->ShowRewardAd();
}

void MobileAdsManager::SetConsentStatus(int status) {
  // These numbers are the method's own and mapped by hand, apart from the enumerator values that
  // Save writes. Any other number is logged and changes nothing.
  if (status == 0) return SetConsentStatus(ConsentType::NonPersonalized);
  if (status == 1) return SetConsentStatus(ConsentType::Personalized);
  Logger::LogError(kTag, fmt::format("Invalid constent status: {}. Must be either 0 (non-personalized) or 1 "
                                     "(personalized)",
                                     status));
}

void MobileAdsManager::SetConsentStatus(ConsentType status) {
  Logger::Log(kTag, std::string("Setting consent status to: ") + ConsentName(status));
  // Stored first, because InitializeAds reads the member. With ads running, the handlers are told;
  // otherwise this may be the answer that InitializeAds was waiting for. An Unknown status where
  // consent is required stops there again and can bring the popup back.
  consentStatus_ = status;
  if (isAdsInitialized_) {
    HandToHandlers(status);
  } else {
    InitializeAds();
  }
}

void MobileAdsManager::HandToHandlers(ConsentType status) {
  for (auto& [id, handler] : networkHandlers_) {
    // Handlers that already have this status are skipped, so their update hook runs only on a real
    // change.
    if (handler->consentStatus != status) handler->SetConsentStatus(status);
  }
}

int MobileAdsManager::GetBannerHeightInPixels() const {
  const AdNetworkHandler* handler = BannerAdHandler();
  // 0 until the handler is initialized, so a layout that reserves this height leaves no gap for a
  // banner that cannot show yet.
  return handler && handler->isInitialized ? handler->GetBannerHeightInPixels() : 0;
}

BannerPosition MobileAdsManager::GetBannerPosition() const {
  const AdNetworkHandler* handler = BannerAdHandler();
  // Needs only a handler, initialized or not, since the position comes from the settings; without
  // one it is Bottom.
  return handler ? handler->GetBannerPosition() : BannerPosition::Bottom;
}

}  // namespace zen::rolling_balls
