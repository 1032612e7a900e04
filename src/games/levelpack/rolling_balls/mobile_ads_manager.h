#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/save_manager.h"

// The game's own ad manager, beside the app's. It has no ad network behind it: it decides whether ads may be used,
// keeps a handler for each kind, and every request ends in a logged error. So it never shows an ad, and never calls a
// completion it is handed.
namespace zen::rolling_balls {

enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };
enum class ConsentType { Unknown = 0, Personalized = 1, NonPersonalized = 2 };
enum class UserLocation { Unknown = 0, InEEA = 1, NotInEEA = 2 };
enum class AdState { None, Loading, Loaded, Showing, Shown, Wait };

/// The network ids, in their order.
namespace AdNetworks {
inline constexpr char kNone[] = "None";
inline constexpr char kAdMob[] = "AdMob";
inline constexpr char kVideoAds[] = "VideoAds";
}  // namespace AdNetworks

/// A network's settings for each platform, and the one of this device: Android's. The network adds a switch of its
/// own, which it names.
template <class Platform>
struct PerPlatform {
  Platform androidConfig, iosConfig;

  const Platform& Device() const { return androidConfig; }
  void NetworkFields(auto& field, const char* switchName, bool& networkSwitch) {
    field("androidConfig", androidConfig);
    field("iosConfig", iosConfig);
    field(switchName, networkSwitch);
  }
};

/// The ad settings shipped with the game, as the resource "MobileAdsSettings".
struct MobileAdsSettings {
  enum class ConsentSetting { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };

  struct PlatformSettings {
    std::string bannerNetworkId = AdNetworks::kNone, interstitialNetworkId = AdNetworks::kNone,
                rewardNetworkId = AdNetworks::kNone;
    void Fields(auto& field) {
      field("bannerNetworkId", bannerNetworkId);
      field("interstitialNetworkId", interstitialNetworkId);
      field("rewardNetworkId", rewardNetworkId);
    }
  };
  struct AdMobPlatform {
    std::string appId, bannerUnitId, interstitialUnitId, rewardUnitId;
    bool showBannerOnStart = false;
    std::vector<std::string> deviceTestIds;
    std::string bannerSize = "Banner";
    int bannerPosition = static_cast<int>(BannerPosition::Bottom);
    void Fields(auto& field) {
      field("appId", appId);
      field("bannerUnitId", bannerUnitId);
      field("interstitialUnitId", interstitialUnitId);
      field("rewardUnitId", rewardUnitId);
      field("showBannerOnStart", showBannerOnStart);
      field("deviceTestIds", deviceTestIds);
      field("bannerSize", bannerSize);
      field("bannerPosition", bannerPosition);
    }
  };
  struct AdMobConfig : PerPlatform<AdMobPlatform> {
    bool isChildDirected = false;
    void Fields(auto& field) { NetworkFields(field, "isChildDirected", isChildDirected); }
  };
  struct VideoAdsPlatform {
    std::string gameId, bannerPlacement, interstitialPlacement, rewardPlacement;
    bool showBannerOnAppStart = false;
    int bannerPosition = static_cast<int>(BannerPosition::Bottom);
    void Fields(auto& field) {
      field("gameId", gameId);
      field("bannerPlacement", bannerPlacement);
      field("interstitialPlacement", interstitialPlacement);
      field("rewardPlacement", rewardPlacement);
      field("showBannerOnAppStart", showBannerOnAppStart);
      field("bannerPosition", bannerPosition);
    }
  };
  struct VideoAdsConfig : PerPlatform<VideoAdsPlatform> {
    bool enableTestAds = false;
    void Fields(auto& field) { NetworkFields(field, "enableTestAds", enableTestAds); }
  };

  bool adsEnabled = false;
  int consentSetting = static_cast<int>(ConsentSetting::NotRequired);
  PlatformSettings androidSettings, iosSettings;
  AdMobConfig adMobConfig;
  VideoAdsConfig videoAdsConfig;
  /// The address that tells whether a request comes from the EEA; shipped empty, so nothing is asked.
  std::string regionCheckUrl;

  void Fields(auto& field) {
    field("adsEnabled", adsEnabled);
    field("consentSetting", consentSetting);
    field("androidSettings", androidSettings);
    field("iosSettings", iosSettings);
    field("adMobConfig", adMobConfig);
    field("videoAdsConfig", videoAdsConfig);
    field("regionCheckUrl", regionCheckUrl);
  }
  static const levelpack::KitPolicy& Policy() { return levelpack::KitPolicy::RollingBalls(); }
  /// The game's settings, read once.
  static MobileAdsSettings& Instance();

  ConsentSetting Consent() const;
  /// The device's: Android's.
  const PlatformSettings& Platform() const { return androidSettings; }
};

/// One ad network. None here has a client: it logs that it is not set up, never becomes ready, and refuses every
/// request with a logged error. It raises no outcome.
class AdNetworkHandler {
 public:
  virtual ~AdNetworkHandler() = default;

  bool isInitialized = false;
  bool bannerAdsEnabled = false, interstitialAdsEnabled = false, rewardAdsEnabled = false;
  bool preLoadBannerAds = true, preLoadInterstitialAds = true, preLoadRewardAds = true;
  ConsentType consentStatus = ConsentType::Unknown;
  AdState BannerAdState = AdState::None, InterstitialAdState = AdState::None, RewardAdState = AdState::None;

  Signal<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown, OnBannerAdHidden;
  Signal<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad, OnInterstitialAdShowing,
      OnInterstitialAdShown, OnInterstitialAdClosed;
  Signal<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing, OnRewardAdShown,
      OnRewardAdClosed;
  Signal<const std::string&, double> OnRewardAdGranted;

  void Initialize();
  bool LoadBannerAd();
  bool ShowBannerAd();
  bool HideBannerAd();
  bool LoadInterstitialAd();
  bool ShowInterstitialAd();
  bool LoadRewardAd();
  bool ShowRewardAd();
  void SetConsentStatus(ConsentType status);
  int GetBannerHeightInPixels() const { return DoGetBannerHeightInPixels(); }
  BannerPosition GetBannerPosition() const { return DoGetBannerPosition(); }

  virtual std::string LogTag() const = 0;

 protected:
  virtual void DoInitialize() = 0;
  virtual void DoLoadBannerAd() {}
  virtual void DoShowBannerAd() {}
  virtual void DoHideBannerAd() {}
  virtual void DoLoadInterstitialAd() {}
  virtual void DoShowInterstitialAd() {}
  virtual void DoLoadRewardAd() {}
  virtual void DoShowRewardAd() {}
  virtual void ConsentStatusUpdated() {}
  virtual int DoGetBannerHeightInPixels() const = 0;
  virtual BannerPosition DoGetBannerPosition() const = 0;

  /// Logs the intent, when there is one, and acts once the network is ready; until then, logs the error.
  bool Attempt(const char* intent, const char* error, void (AdNetworkHandler::*act)());
};

class AdMobNetworkHandler : public AdNetworkHandler {
 public:
  std::string LogTag() const override { return AdNetworks::kAdMob; }

 protected:
  void DoInitialize() override;
  int DoGetBannerHeightInPixels() const override { return 0; }
  BannerPosition DoGetBannerPosition() const override;
};

class VideoAdsNetworkHandler : public AdNetworkHandler {
 public:
  std::string LogTag() const override { return AdNetworks::kVideoAds; }

 protected:
  void DoInitialize() override;
  /// 50 dp in pixels.
  int DoGetBannerHeightInPixels() const override;
  BannerPosition DoGetBannerPosition() const override;
};

/// Single across the scenes: the scene's copy that finds one already there hands it its save registry and leaves.
/// Saved under "mobile_ads_manager" as {"consent_status"}.
class MobileAdsManager : public Component, public levelpack::ISaveable {
 public:
  using AdEvent = std::function<void()>;
  using RewardAdGrantedEvent = std::function<void(const std::string& rewardId, double amount)>;

  static constexpr char kSaveId[] = "mobile_ads_manager";
  static constexpr char kTag[] = "MobileAdsManager";

  bool retryLoadIfFailed = true;
  float retryWaitTime = 3;
  bool showConsentPopup = false;
  std::string consentPopupId;

  /// The one there is, else one found in the scene, else a new one on a node of its own.
  static MobileAdsManager* Instance();
  /// Whether there is one, without making one.
  static bool Exists();

  bool IsInitialized() const { return isInstanceInitialized_ && isAdsInitialized_; }
  bool AreAdsEnabled() const;
  bool AreBannerAdsEnabled() const;
  bool AreInterstitialAdsEnabled() const;
  bool AreRewardAdsEnabled() const;
  AdNetworkHandler* BannerAdHandler() const;
  AdNetworkHandler* InterstitialAdHandler() const;
  AdNetworkHandler* RewardAdHandler() const;
  AdState BannerAdState() const;
  AdState InterstitialAdState() const;
  AdState RewardAdState() const;

  bool LoadBannerAd();
  bool ShowBannerAd();
  bool HideBannerAd();
  bool LoadInterstitialAd();
  bool ShowInterstitialAd(AdEvent closed = {});
  bool LoadRewardAd();
  bool ShowRewardAd(AdEvent closed = {}, RewardAdGrantedEvent granted = {});

  /// 0 non-personalised, 1 personalised; any other value is refused with an error.
  void SetConsentStatus(int status);
  void SetConsentStatus(ConsentType status);
  ConsentType ConsentStatus() const { return consentStatus_; }
  UserLocation GetUserLocation() const { return userLocation_; }
  bool RequireUserConsent() const;

  int GetBannerHeightInPixels() const;
  BannerPosition GetBannerPosition() const;

  std::string SaveId() const override { return kSaveId; }
  Json Save() override;
  void LoadSave(const Json* saved);
  /// Joins the scene's save registry, which saves it from then on.
  void RegisterWithSaves();

  Signal<> OnInitialized;
  Signal<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown, OnBannerAdHidden;
  Signal<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad, OnInterstitialAdShowing,
      OnInterstitialAdShown, OnInterstitialAdClosed;
  Signal<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing, OnRewardAdShown,
      OnRewardAdClosed;
  Signal<const std::string&, double> OnRewardAdGranted;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  enum class Kind { Banner, Interstitial, Reward };

  void InitializeInstance();
  void InitializeAds();
  /// The kind's handler once ads have started; none, with a warning when the kind has none.
  AdNetworkHandler* HandlerFor(Kind kind) const;
  bool Load(Kind kind);
  Task<> CheckUserLocation();
  void CreateAdNetworkHandlers();
  AdNetworkHandler* CreateAdNetworkHandler(const std::string& networkId);
  void Connect(AdNetworkHandler& handler, Kind kind);
  void HandToHandlers(ConsentType status);
  AdNetworkHandler* HandlerOf(const std::string& networkId) const;
  void RetryLoad(Kind kind);
  Routine RetryAfterWait(Kind kind);
  std::optional<Routine>& RetryOf(Kind kind);

  bool isInstanceInitialized_ = false;
  bool isAdsInitialized_ = false;
  UserLocation userLocation_ = UserLocation::Unknown;
  std::map<std::string, std::unique_ptr<AdNetworkHandler>> networkHandlers_;
  AdEvent onInterstitialAdClosedCallback_, onRewardAdClosedCallback_;
  RewardAdGrantedEvent onRewardGrantedCallback_;
  std::optional<Routine> bannerRetryRoutine_, interstitialRetryRoutine_, rewardRetryRoutine_;
  std::optional<Task<>> regionCheck_;
  ConsentType consentStatus_ = ConsentType::Unknown;
};

/// Marks an object that a scene means to hear the ad manager's outcomes; it holds nothing of its own.
class AdsEventListener : public Component {};

}  // namespace zen::rolling_balls
