/*
 * Checks how GoogleAdProvider turns the plugin's JSON messages into signals and ends a show with
 * one completion. The fixture writes the interstitial signals and the completions into one list,
 * so the tests check order as well as content. Messages come from the simulated plugin on later
 * frames, or straight through ProcessCallback, which allows malformed ones.
 */
#include "ads/providers/google_ad_provider.h"

#include "ads/manager/ad_manager.h"
#include "ads/providers/ad_unit.h"
#include "engine/system/plugins.h"
#include "standins/post_bid.h"
#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

class GoogleAdProviderTest : public PlatformTest {
 protected:
  GoogleAdProviderTest() {
    SetRemote(R"({"ad_remote_config": {"postbid": {"google_android_id": "extra"}}})");
    provider_.Init(SDK::Ads());
    Note("loaded", provider_.InterstitialAdLoaded);
    Note("shown", provider_.InterstitialAdShown);
    Note("clicked", provider_.InterstitialAdClicked);
    Note("hidden", provider_.InterstitialAdHidden);
    Note("not loaded", provider_.InterstitialAdFailedToLoad);
    Note("not displayed", provider_.InterstitialAdFailedToDisplay);
  }

  void Show() {
    provider_.ShowInterstitial("extra", [this] { heard_.emplace_back("completed"); });
  }

  GoogleAdProvider provider_;
  std::vector<std::string> heard_;

 private:
  // The signal's type picks the overload: ad info is noted with its revenue, as in "loaded 2", an
  // error with its message, or with nothing if it has none.
  void Note(std::string what, Signal<const AdInfo&>& event) {
    event.Connect(*this, [=, this](const AdInfo& ad) { heard_.push_back(fmt::format("{} {}", what, ad.Revenue)); });
  }

  void Note(std::string what, Signal<const ErrorInfo&>& event) {
    event.Connect(*this,
                  [=, this](const ErrorInfo& error) { heard_.push_back(what + ": " + error.Message.value_or("")); });
  }
};

TEST_F(GoogleAdProviderTest, LoadsAtItsFloorAndShowsThroughThePlugin) {
  // A floor per thousand impressions, so 2000 comes back as a revenue of 2 for the one ad.
  provider_.CpmFloor = 2000;
  provider_.Unit()->PrepareForRequest();
  provider_.Unit()->Request();
  RunFrames();
  EXPECT_TRUE(provider_.Unit()->IsLoaded);

  Show();
  RunFor(0.5s);
  gestures::Tap("ad");
  gestures::Tap("close");
  RunFrames(3);
  // The ad was used up and none has been loaded since. The show fails, but still completes.
  Show();
  RunFrames();
  EXPECT_THAT(heard_, ElementsAre("loaded 2", "shown 2", "clicked 2", "hidden 2", "completed",
                                  "not displayed: The ad is not ready", "completed"));
}

TEST_F(GoogleAdProviderTest, AMalformedMessageIsLoggedAndRaisesNothing) {
  // Absent and null differ: without "network_name" a loaded message is refused, with null it
  // passes below. "revenue" and "creative_id" may be left out but not sent as plain numbers.
  for (const char* message : {
           "nonsense",
           "[]",
           R"({"adunit_id": "a"})",
           R"({"action": "OnInterstitialLoadedEvent", "adunit_id": "a"})",
           R"({"action": "OnInterstitialLoadedEvent", "adunit_id": "a", "network_name": "n", "revenue": 1})",
           R"({"action": "OnInterstitialLoadedEvent", "adunit_id": "a", "network_name": "n", "creative_id": 1})",
           R"({"action": "OnInterstitialLoadFailedEvent"})",
       }) {
    log_.clear();
    provider_.ProcessCallback(message);
    EXPECT_TRUE(Logged("Failed to handle a message")) << message;
  }
  log_.clear();
  provider_.ProcessCallback(R"({"action": "Unknown"})");
  provider_.ProcessCallback(R"({"action": "OnInterstitialLoadedEvent", "adunit_id": 1, "network_name": null})");
  provider_.ProcessCallback(R"({"action": "OnInterstitialLoadFailedEvent", "adunit_id": "a"})");
  EXPECT_THAT(heard_, ElementsAre("loaded -1", "not loaded: "));
  EXPECT_EQ(CountLogged("[VNTSDK][Ads][GoogleAdProvider] MessageFromNative \"{"), 3);
  EXPECT_FALSE(Logged("Failed to handle a message"));
}

TEST_F(GoogleAdProviderTest, EvenAMalformedEndingCompletesItsShowOnceAndNoOther) {
  // Lacks "network_name", so it raises no hidden signal, but it still ends the show.
  constexpr char kHidden[] = R"({"action": "OnInterstitialAdHiddenEvent", "adunit_id": "extra"})";
  provider_.ShowInterstitial("extra", [this] {
    heard_.emplace_back("first");
    // Starts the next show inside the first completion, so the provider must have let go of the
    // first before calling it. The next ending then belongs to this show, and the third finds none
    // to complete.
    Show();
  });
  provider_.ProcessCallback(kHidden);
  provider_.ProcessCallback(R"({"action": "OnInterstitialAdFailedToDisplayEvent"})");
  provider_.ProcessCallback(kHidden);

  Slot<Plugins>().Register(GoogleAdProvider::kClassName, "showInterstitial",
                           [](const PluginCall&) -> Json { throw PluginError("no"); });
  EXPECT_THROW(Show(), PluginError);
  // The throwing show must have dropped its completion, or this ending would run it.
  provider_.ProcessCallback(kHidden);
  EXPECT_THAT(heard_, ElementsAre("first", "completed"));
}

}  // namespace
}  // namespace zen
