/*
 * Follows a rewarded video from prefetch to reward through the ad manager, offline, with a button
 * under the ad to show who gets the taps.
 */
#include "ads/manager/ad_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_capture.h"
#include "standins/mediation.h"
#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

/// The whole road of a rewarded video, offline, over a button that fills the scene.
class PlaceholderAdsTest : public PlatformTest {
 protected:
  PlaceholderAdsTest() {
    // No prefetch delay, so a video is loaded by the end of the constructor.
    SetRemote(R"({"ads_max_android_rewarded_video_id": "video", "ads_rewarded_video_prefetch_delay": 0})");
    AdManager::InstallHooks();
    SDK::Init();
    RunFor(AdManager::MediationInitMaxDelay + 1s);
    Node& canvas = Scene().AddChild("canvas");
    canvas.Add<Canvas>();
    canvas.AddChild("game").Add<Button>([this] { ++gameTaps_; });
  }

  void Watch(Seconds span) {
    ASSERT_TRUE(SDK::Ads().HasCachedRewardedVideo());
    SDK::Ads().ShowRewardedVideo("hint", [this](bool rewarded) { rewards_.push_back(rewarded); });
    RunFor(span);
  }

  bool GameTakesTaps() {
    const int before = gameTaps_;
    // The button fills the scene, so it misses this tap only when something above takes it.
    gestures::Tap(Vec2(5, 5));
    return gameTaps_ > before;
  }

  std::vector<bool> rewards_;
  int gameTaps_ = 0;
};

TEST_F(PlaceholderAdsTest, AVideoRewardsOnlyWhenWatchedOutAndEitherWayReloadsAndFreesTheInput) {
  // The countdown lasts three seconds: 3.1 earns the reward, 2.5 does not. The second round also
  // relies on the video that reloaded after the first.
  for (const Seconds watched : {3.1s, 2.5s}) {
    Watch(watched);
    EXPECT_FALSE(GameTakesTaps());
    gestures::Tap("close");
    RunFrames(5);
    EXPECT_TRUE(GameTakesTaps());
    EXPECT_EQ(InputCapture::Current(), nullptr);
  }
  EXPECT_THAT(rewards_, ElementsAre(true, false));
  EXPECT_TRUE(SDK::Ads().HasCachedRewardedVideo());
}

TEST_F(PlaceholderAdsTest, NeitherTheBackKeyNorAPauseNorASceneChangeCutsTheCountdownShort) {
  Watch(1s);
  gestures::PressKey(Key::Back);
  PauseFor(10s);
  UnloadScene();
  RunFor(0.5s);
  // 1 s plus 0.5 s are watched, as the pause does not count, so 1.5 s are left and shown rounded
  // up to 2.
  EXPECT_TRUE(gestures::IsVisible("2"));
  RunFor(2s);
  // 3.5 s are watched by now, so the key that was ignored at 1 s closes the ad.
  gestures::PressKey(Key::Back);
  RunFrames(2);
  EXPECT_THAT(rewards_, ElementsAre(true));
}

TEST_F(PlaceholderAdsTest, TheDebuggerListsTheUnitsAndClosesByTheBackKey) {
  SDK::Ads().ShowMediationDebugger();
  RunFor(0.5s);
  EXPECT_TRUE(gestures::IsVisible("Ready"));
  gestures::PressKey(Key::Back);
  EXPECT_TRUE(GameTakesTaps());
}

}  // namespace
}  // namespace zen
