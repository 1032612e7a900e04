/*
 * Checks two things: the fitter that keeps a screen clear of notch, bottom bar and banner under
 * each game policy, and the twist, shake and pulse of a UiComponent. The device gives its insets
 * in pixels while a node's offsets are in canvas units, so expected offsets are scaled by one over
 * the canvas scale. The flags are set before the first frames because the fitting happens there.
 * The motions are sampled frame by frame, and their largest and smallest values are compared with
 * loose limits.
 */
#include "games/levelpack/kit/ui_component.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

class SafeAreaTest : public KitMenusTest {
 protected:
  /// A screen of the game at the window's size, with a notch of 30 pixels above and a bar of 10 below.
  AdjustRectForSafeArea& Fitted(bool safeArea, bool banner, Signal<>* adsStarting = nullptr) {
    Slot<Device>().display.safeArea = {.top = 30, .bottom = 10};
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    Node& node = ui.AddChild("screen");
    // These offsets differ from the fitted ones, so an edge that was left alone can be recognised
    // by its 5 or 7.
    node.Stretch({.left = 5, .top = 7, .right = 5, .bottom = 7});
    auto& fitter = node.Add<AdjustRectForSafeArea>(Policy());
    fitter.adjustForSafeArea = safeArea;
    fitter.adjustForBannerAd = banner;
    fitter.bannerHeight = [] { return 50.0f; };
    // Without a signal of its own the fitter goes by the start of SDK::Ads().
    if (adsStarting) fitter.adsStarting = [adsStarting] { return adsStarting; };
    RunFrames();
    return fitter;
  }
};

INSTANTIATE_TEST_SUITE_P(Games, SafeAreaTest, kAllGames, GameName);

TEST_P(SafeAreaTest, EachEdgeTakesItsOwnInsetInUnits) {
  const float k = 1 / Canvas::ScaleAt(Fitted(true, true).GetNode());
  const Insets offsets = Scene().Find("screen")->Offsets();
  // The banner flag is set for each game, but only this policy adds the height. Bar and banner are
  // summed in pixels before scaling: at a scale of 2, 10 + 50 pixels would become 30 units.
  const float banner = Policy().safeArea == KitPolicy::SafeArea::AlwaysWithBanner ? 50 : 0;
  EXPECT_FLOAT_EQ(offsets.top, 30 * k);
  EXPECT_FLOAT_EQ(offsets.bottom, (10 + banner) * k);
  EXPECT_EQ(offsets.left, 5);
  EXPECT_EQ(offsets.right, 5);
}

TEST_P(SafeAreaTest, WithoutTheSafeAreaFlagOnlyTheGamesThatAlwaysFitDoSo) {
  const bool byFlags = Policy().safeArea == KitPolicy::SafeArea::ByFlags;
  const float k = 1 / Canvas::ScaleAt(Fitted(false, true).GetNode());
  Node& screen = *Scene().Find("screen");
  // For a game that goes by its flags, the banner flag alone still causes a fit, which sets the
  // top to 0. With both flags off, further down, the original 7 stays.
  EXPECT_FLOAT_EQ(screen.Offsets().top, byFlags ? 0 : 30 * k);
  // The first screen must be gone before the second is built, because both have the same name and
  // Find could return the old one.
  screen.Destroy();
  RunFrames();
  Fitted(false, false);
  EXPECT_FLOAT_EQ(Scene().Find("screen")->Offsets().top, byFlags ? 7 : 30 * k);
}

TEST_P(SafeAreaTest, TheRollingBallsScreensFitAgainOnceTheAdsStart) {
  Fitted(true, false);
  Node& screen = *Scene().Find("screen");
  // Wipes out the first fit, so a top above 0 afterwards can only come from a second one.
  screen.SetOffsets({});
  SDK::Ads().InitializeCompleted.Raise();
  EXPECT_EQ(screen.Offsets().top > 0, Policy().safeArea == KitPolicy::SafeArea::AlwaysAndOnAdsStart);
}

TEST_P(SafeAreaTest, AGameWithAnAdManagerOfItsOwnFitsAgainWhenThatOneStarts) {
  Signal<> started;
  Fitted(true, false, &started);
  Node& screen = *Scene().Find("screen");
  screen.SetOffsets({});
  // The game's own signal replaces that of the SDK and does not add to it, so this must have no
  // effect under any policy.
  SDK::Ads().InitializeCompleted.Raise();
  EXPECT_EQ(screen.Offsets().top, 0);
  started.Raise();
  EXPECT_EQ(screen.Offsets().top > 0, Policy().safeArea == KitPolicy::SafeArea::AlwaysAndOnAdsStart);
}

class UiComponentTest : public KitSceneTest {};

TEST_F(UiComponentTest, ATwistWithoutTurnsLeansOnceAndComesBack) {
  auto& component = Scene().AddChild("badge").Add<UiComponent>();
  RunFrames();
  component.Twist(0, 10, 0.1f);
  EXPECT_TRUE(component.IsTwisting());
  // Both extremes start at the upright position and widen with each sampled frame. The lean goes
  // to the negative side first, and as no frame need fall on its peak, passing -8 of the 10
  // degrees is enough.
  float least = 0, most = 0;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    least = std::min(least, component.RectT().Rotation());
    most = std::max(most, component.RectT().Rotation());
  }
  EXPECT_LT(least, -8);
  // Then from the other side back to upright, never further.
  RunFor(std::chrono::milliseconds(150));
  EXPECT_LE(most, 10);
  EXPECT_FLOAT_EQ(component.RectT().Rotation(), 0);
  EXPECT_FALSE(component.IsTwisting());
}

TEST_F(UiComponentTest, AShakeStartedAgainStopsTheFirstAndEndsWhereItBegan) {
  auto& component = Scene().AddChild("badge").Add<UiComponent>();
  RunFrames();
  component.Shake(0, 4, 20, 0.05f);
  RunFor(std::chrono::milliseconds(60));
  // The first shake has moved the component by now. If the second took that place for its origin,
  // x would not come back to 0.
  component.Shake(0, 2, 20, 0.05f);
  RunFor(std::chrono::milliseconds(500));
  EXPECT_FALSE(component.IsShaking());
  EXPECT_FLOAT_EQ(component.RectT().Position().x, 0);
  component.Pulse({1, 1}, 1, 1.5f, 0.1f);
  float largest = 1;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    largest = std::max(largest, component.RectT().Scale().x);
  }
  // The peak of 1.5 may fall between two frames, so the lower limit leaves room, while the upper
  // one is strict: the pulse must not go beyond its target.
  EXPECT_GT(largest, 1.3f);
  EXPECT_LE(largest, 1.5f);
  RunFor(std::chrono::milliseconds(100));
  EXPECT_FLOAT_EQ(component.RectT().Scale().x, 1);
  EXPECT_FALSE(component.IsPulsing());
}

}  // namespace
}  // namespace zen::levelpack
