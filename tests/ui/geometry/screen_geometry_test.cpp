/*
 * Checks how screen size, density, safe area and rotation turn into layout. Tests set the facts of
 * a fake display, let frames or time pass so that the components notice, and then read paddings,
 * offsets and the canvas reference size. Several change the display twice, because an adjustment
 * must replace the one before and not add to it.
 */
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "engine/system/device.h"
#include "support/platform/platform_test.h"
#include "ui/geometry/flip_ui_scaler.h"
#include "ui/geometry/iphone_x_check.h"
#include "ui/geometry/screen_manager.h"
#include "ui/geometry/ui_padding_in_pixels.h"

namespace zen {
namespace {

using Vantor::UI::ScreenManager;
using Vantor::UI::ScreenSettings;

class ScreenGeometryTest : public PlatformTest {
 protected:
  // Keeps the device and the window in step. Tests that write to the device directly do so to
  // change one fact without resizing the window.
  static void SetDisplay(const DisplayFacts& display) {
    Slot<Device>().display = display;
    Slot<Stage>().SetWindowSize(Vec2(display.width, display.height));
  }

  ScreenManager& AddManager(const ScreenSettings& settings = {}) {
    auto& manager = root_.AddChild("screen manager").Add<ScreenManager>(settings);
    manager.ScreenChanged.Connect(*this, [this] { ++changes_; });
    return manager;
  }

  // Must stay above canvas_, whose initialiser uses it.
  Node& root_ = Scene().AddChild("canvas");
  Canvas& canvas_ = root_.Add<Canvas>();
  int changes_ = 0;
};

TEST_F(ScreenGeometryTest, ReportsTheStartAndThenEachChangeOnce) {
  SetDisplay({360, 720});
  auto& manager = AddManager();
  RunFor(1s);
  // Reports from the start are dropped here, so the counts below cover only later changes.
  changes_ = 0;
  // Size and rotation change together and must count as one change.
  SetDisplay({720, 360});
  Slot<ScreenRotation>().current = Orientation::LandscapeLeft;
  RunFor(1s);
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(manager.IsLandscapeOrientation());

  // The density alone changes, with the size as it was, and that is a change too.
  Slot<Device>().display.dpi = 320;
  PauseFor(1s);
  EXPECT_EQ(changes_, 2);
  EXPECT_TRUE(Slot<ScreenRotation>().automatic.empty());
}

TEST_F(ScreenGeometryTest, ATabletRotatesAndGetsItsOwnReferenceSize) {
  SetDisplay({2048, 1536, 264, {.top = 40}});
  // At 264 dpi the diagonal is 2560 / 264 = 9.7 inches, a tablet by the limit of 7. The width is
  // 2048 / 264 = 7.8 inches, enough for the big banner.
  auto& manager = AddManager({.minWidescreenDiagonalInInches = 7, .minScreenWidthForBigBannerInInches = 7});
  root_.Add<FlipUiScaler>(FlipUiScaler::ReferenceResolutions{{1080, 1920}, {1500, 2000}, {2000, 1500}});
  RunFrames(3);
  EXPECT_TRUE(manager.IsWideForBigBanner());
  EXPECT_EQ(canvas_.ReferenceSize(), Vec2(2000, 1500));
  EXPECT_THAT(Slot<ScreenRotation>().automatic,
              testing::ElementsAre(Orientation::Portrait, Orientation::LandscapeLeft, Orientation::LandscapeRight));

  // Upright, the width is only 1536 / 264 = 5.8 inches, too narrow for the big banner, but the
  // diagonal still makes it a tablet.
  SetDisplay({1536, 2048, 264});
  RunFor(400ms);
  EXPECT_FALSE(manager.IsWideForBigBanner());
  EXPECT_EQ(canvas_.ReferenceSize(), Vec2(1500, 2000));
  // The same pixels at 400 dpi have a diagonal of 6.4 inches, below 7, so the first reference size
  // applies.
  SetDisplay({1536, 2048, 400});
  RunFor(400ms);
  EXPECT_EQ(canvas_.ReferenceSize(), Vec2(1080, 1920));
}

TEST_F(ScreenGeometryTest, AnUnknownSafeAreaLeavesTheLastKnownOne) {
  SetDisplay({360, 720, 160, {.bottom = 20}});
  auto& manager = AddManager();
  EXPECT_EQ(manager.GetBottomSafeAreaOffset(), 20);
  // A display of 0 by 0 gives no safe area to work out, so the 20 must come from the earlier
  // reading.
  Slot<Device>().display = {0, 0};
  EXPECT_EQ(manager.GetBottomSafeAreaOffset(), 20);
}

TEST_F(ScreenGeometryTest, ANotchsPaddingIsAppliedOnceAndRemovedOnce) {
  using enum IPhoneXCheck::Mode;
  SetDisplay({360, 720, 160, {.top = 30}});
  AddManager();
  Node& page = root_.AddChild("page");
  auto& column = page.Add<ColumnLayout>();
  auto& element = page.Add<LayoutElement>(Sizing{.height = 100});
  // The layout padding holds whole units, so 30.7 is expected as 30.
  page.Add<IPhoneXCheck>(LayoutGroupTopPadding, 30.7f);
  page.Add<IPhoneXCheck>(PreferredHeight, 5);
  // The sign turns round: -8 becomes an inset of 8 at the top.
  page.Add<IPhoneXCheck>(TopPadding, -8);
  // The display has no safe area at the bottom, so this one has no effect until ForceApply.
  page.Add<IPhoneXCheck>(BottomPadding, 9, IPhoneXCheck::SafeArea::Bottom);
  // Names neither top nor bottom, and so yields only the logged message.
  page.Add<IPhoneXCheck>(Width, 1, IPhoneXCheck::SafeArea{});
  RunFrames();
  // The notch stays while the size changes. Applying the padding again would give 60 and 110 in
  // place of 30 and 105.
  SetDisplay({360, 800, 160, {.top = 30}});
  RunFor(400ms);
  EXPECT_EQ(column.Padding().top, 30);
  EXPECT_EQ(element.GetSizing().height, 105);
  EXPECT_EQ(page.Offsets(), Insets{.top = 8});
  EXPECT_TRUE(Logged("[IPhoneXCheck] Please update safe area value to either Top or Bottom"));

  SetDisplay({360, 720});
  RunFor(400ms);
  EXPECT_EQ(column.Padding().top, 0);
  EXPECT_EQ(page.Offsets(), Insets{});
  // Applies the paddings even though this display has no notch, which brings in the 9 at the
  // bottom.
  IPhoneXCheck::ForceApply();
  EXPECT_EQ(page.Offsets().bottom, 9);
}

TEST_F(ScreenGeometryTest, RoomForTheBannerFollowsTheScreenWithoutAddingUp) {
  SetDisplay({1350, 2400, 420});
  AddManager();
  Node &top = root_.AddChild("top"), &bottom = root_.AddChild("bottom");
  top.Add<UIPaddingInPixels>(UIPaddingInPixels::Settings{.mode = UIPaddingInPixels::Mode::TopPadding});
  bottom.Add<UIPaddingInPixels>(UIPaddingInPixels::Settings{.adjustForAdaptiveBanners = true});
  ForceLayout();
  RunFrames();
  EXPECT_NEAR(top.Offsets().top, 105, 0.01f);

  // The new room replaces the old: 150, not 105 + 150. The adaptive banner grows with the width
  // over 320, so it takes 150 * 360 / 320 = 168.75.
  SetDisplay({360, 640, 160});
  RunFor(400ms);
  EXPECT_NEAR(top.Offsets().top, 150, 0.01f);
  EXPECT_NEAR(bottom.Offsets().bottom, 150.0f * 360 / 320, 0.01f);
}

}  // namespace
}  // namespace zen
