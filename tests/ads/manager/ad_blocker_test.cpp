/*
 * These tests lay the ad blocker over a scene with a button in the middle and count which of the
 * two gets each tap. They also take away parts the blocker relies on, first the whole scene and
 * then its button, and expect raising and lowering it to log a failure at worst and never to
 * throw.
 */
#include "ads/manager/ad_blocker.h"

#include "ads/manager/ad_controllers.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layers.h"
#include "support/platform/ui_test.h"

namespace zen {
namespace {

class AdBlockerTest : public UiTest {};

TEST_F(AdBlockerTest, ItTakesTheTapsEvenWhileTheScreensAreLockedAndMayDieWithItsScene) {
  BuildScene({});
  int taps = 0;
  Node& play = navigation_->GetNode().AddChild("play");
  play.Add<Button>([&] { ++taps; });
  const auto tapTheMiddle = [&] {
    RunFrames();
    gestures::Tap(gestures::CenterOf(play));
  };

  DefaultAdBlocker blocker;
  blocker.Enable();
  tapTheMiddle();
  // Switching off the raycaster above the button locks the screen. The blocker must still catch
  // the tap, so the two taps made while it is up give two clicks, and only the third, after
  // `Disable`, reaches `play`.
  play.GetInParents<Raycaster>()->SetEnabled(false);
  tapTheMiddle();
  play.GetInParents<Raycaster>()->SetEnabled(true);
  blocker.Disable();
  tapTheMiddle();
  EXPECT_EQ(events_.Count("Ad_Blocker_Click"), 2);
  EXPECT_EQ(taps, 1);

  blocker.Enable();
  UnloadScene();
  EXPECT_NO_THROW(blocker.Disable());
}

TEST_F(AdBlockerTest, ABlockerThatFailsLetsTheAdRunUnblocked) {
  BuildScene({});
  AdBlocker::Instance()->GetNode().Find("ad_blocker_button")->Destroy();
  RunFrames();
  DefaultAdBlocker blocker;
  EXPECT_NO_THROW(blocker.Enable());
  EXPECT_NO_THROW(blocker.Disable());
  EXPECT_TRUE(Logged("Failed to raise the ad blocker") && Logged("Failed to lower the ad blocker"));
}

}  // namespace
}  // namespace zen
