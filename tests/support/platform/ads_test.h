/*
 * Sets up the ad manager over providers that the test works by hand. The factory hands the
 * providers to the manager and keeps references, through which the test reaches them. A provider
 * notes what it is asked for and stays silent until the test calls a method such as Load or Close,
 * which raises the events and runs the stored callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/manager/ad_manager.h"
#include "ads/providers/ad_provider_factory.h"
#include "ads/providers/dummy_ad_provider.h"
#include "ads/providers/post_bid_provider.h"
#include "support/platform/platform_test.h"

namespace zen {

/// A provider whose interstitials load, show and end only when the test says so.
template <class Base>
class ScriptedInterstitials : public Base {
 public:
  void RequestInterstitial(const std::string& id, float floor, const AdUnitSettings&) override {
    // Throws before anything is noted, so a failed call leaves no trace in `requests` or `floors`.
    if (broken) throw std::runtime_error("no plug-in");
    requests.push_back(id);
    floors.push_back(floor);
  }
  void ShowInterstitial(const std::string& id, std::function<void()> completed) override {
    if (broken) throw std::runtime_error("no plug-in");
    // Stays set until Close or FailToDisplay, so a test can read which ad is up.
    showing = id;
    completed_ = std::move(completed);
  }

  /// These two answer the last request.
  void Load(double revenue = 0.001) { this->InterstitialAdLoaded.Raise({requests.back(), "net", "art", revenue}); }
  // Needs an earlier request, as `back()` of an empty vector is undefined.
  void FailToLoad() { this->InterstitialAdFailedToLoad.Raise({requests.back(), "no fill"}); }
  void Close() {
    // `showing` is emptied before the events go out, so a listener already finds no ad up. Shown
    // is raised here together with Hidden, not when the show is asked for.
    const AdInfo ad{std::exchange(showing, {}), "net", "art", 0.001};
    this->InterstitialAdShown.Raise(ad);
    this->InterstitialAdHidden.Raise(ad);
    // The callback is moved out before it runs, so it may start another show whose callback is
    // then kept. Closing twice for one show would call an empty function, which throws.
    std::exchange(completed_, {})();
  }
  void FailToDisplay() {
    this->InterstitialAdFailedToDisplay.Raise({std::exchange(showing, {}), "no screen"});
    // The callback runs after a failure too, so only the events tell it from a normal close.
    std::exchange(completed_, {})();
  }

  // Grows in step with `floors`: the same index in both belongs to one request.
  std::vector<std::string> requests;
  std::vector<float> floors;
  std::string showing;
  bool broken = false;

 private:
  std::function<void()> completed_;
};

class ScriptedMainProvider final : public ScriptedInterstitials<DummyAdProvider> {
 public:
  void ShowRewardedVideo(const std::string&, std::function<void(bool)> completed) override {
    videoCompleted_ = std::move(completed);
  }
  void ShowBanner(BannerPosition position, float) override { banner = position; }
  void HideBanner() override { banner.reset(); }
  void SetGDPRConsentStatus(bool consent) override {
    consents.push_back(consent);
    // Moves the virtual clock on, so the call seems to take that long without any real waiting.
    Slot<Clock>().Skip(consentTakes);
  }

  void CloseVideo(bool rewarded) {
    RewardedAdShown.Raise(RewardedVideoAdInfo);
    RewardedAdHidden.Raise(RewardedVideoAdInfo);
    // Only the callback learns whether there was a reward; the events are the same either way.
    std::exchange(videoCompleted_, {})(rewarded);
  }

  std::optional<BannerPosition> banner;
  std::vector<bool> consents;
  Seconds consentTakes{0};

 private:
  std::function<void(bool)> videoCompleted_;
};

class ScriptedPostBidProvider final : public ScriptedInterstitials<PostBidProvider> {
  std::string Name() const override { return "postbid"; }
};

/// The ad manager over scripted providers, with interstitials switched on.
class AdsTest : public PlatformTest {
 protected:
  struct Factory final : IAdProviderFactory {
    std::unique_ptr<AdProvider> Create() override {
      auto made = Make(main);
      // Copied when the provider is made, so a test sets it on the factory before starting.
      made->consentTakes = consentTakes;
      return made;
    }
    std::unique_ptr<PostBidProvider> CreatePostBid() override { return Make(postBid); }

    template <class Provider>
    static std::unique_ptr<Provider> Make(Ref<Provider>& made) {
      // The caller owns the provider; `made` only lets the test reach it.
      auto provider = std::make_unique<Provider>();
      made = *provider;
      return provider;
    }

    Ref<ScriptedMainProvider> main;
    Ref<ScriptedPostBidProvider> postBid;
    /// How long the main provider takes to hear a consent decision.
    Seconds consentTakes{0};
  };

  struct RecordingBlocker final : IAdBlocker {
    void Enable() override { raised = true; }
    void Disable() override { raised = false; }

    bool raised = false;
  };

  /// Starts the services. On a first start the manager goes on waiting for the remote configuration.
  void BeginStart(const std::string& adConfig = "{}") {
    // The text goes in as it is, so it must be a JSON value of its own, such as an object.
    SetRemote(R"({"ads_interstitial_enabled": true, "debug": {"log_level": "info"}, "ad_remote_config": )" + adConfig +
              "}");
    // The hooks, the factory and the blocker are in place before Init starts the services.
    AdManager::InstallHooks();
    Ads().AdProviderFactory = factory_;
    Ads().AdBlocker = blocker_;
    SDK::Init();
  }
  /// Up to the first requests.
  void Start(const std::string& adConfig = "{}") {
    BeginStart(adConfig);
    FetchRemote("{}");
    RunFor(100ms);
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(Ads().Initialized());
  }

  static AdManager& Ads() { return SDK::Ads(); }
  // Usable only once the manager has had the factory make the provider.
  ScriptedMainProvider& Main() const { return *factory_->main; }
  ScriptedPostBidProvider& PostBid() const { return *factory_->postBid; }
  PayloadValue LastEntry(std::string_view event, const std::string& key) const {
    return events_.Last(event).Payload.At(key);
  }

  /// Counts the calls of its callback in `completions_`.
  AdShowResult ShowInterstitial(const std::string& placement = "game") {
    return Ads().ShowInterstitial(placement, [this] { ++completions_; });
  }

  // Exists before the start, so a test can adjust it first.
  std::shared_ptr<Factory> factory_ = std::make_shared<Factory>();
  std::shared_ptr<RecordingBlocker> blocker_ = std::make_shared<RecordingBlocker>();
  int completions_ = 0;
};

}  // namespace zen
