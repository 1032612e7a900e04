/*
 * Runs the kit's bar, ring, toggle, link button and reward button under the policies of several
 * games. Each test is one body for all of them, and where the games differ it picks the expected
 * value from Policy(). The fixture builds widgets with their parts wired by hand, and frames drive
 * their start, layout and animation. The reward tests add a store and popups and hold back the
 * video's completion, so that the test decides when the video ends and whether it earned anything.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/kit/reward_ad_button.h"
#include "games/levelpack/kit/toggle_slider.h"

namespace zen::levelpack {
namespace {

std::vector<float> Channels(Color color) { return {color.r, color.g, color.b, color.a}; }
// Works on colours that have passed through Channels, in the order red, green, blue, alpha. The
// tolerance absorbs the rounding of blended channels.
auto Near(Color color) { return testing::Pointwise(testing::FloatNear(1e-5f), Channels(color)); }

class WidgetsTest : public KitMenusTest {
 protected:
  /// A bar whose fill area is 600 units wide.
  ProgressBar& Bar() {
    Node& node = Scene().AddChild("ui").AddChild("progress");
    node.Pin(Anchor::kCenter, {600, 40});
    auto& progress = node.Add<ProgressBar>(Policy());
    progress.barFillArea = node;
    Node& bar = node.AddChild("bar");
    // Anchor and pivot sit at the left edge, so a change of width moves the right end alone. The
    // width of 0 stays until a progress is applied, which the test of a hidden bar relies on.
    bar.SetAnchors(Anchor::kLeft, Anchor::kLeft).SetPivot(Anchor::kLeft).SetSize({0, 40});
    progress.bar = bar;
    // Frames run before the bar is handed out, so the fill area has its 600 units by the time a
    // test asks for a width.
    RunFrames();
    return progress;
  }

  /// A toggle whose track is 100 units wide, with a tinted knob.
  ToggleSlider& Slider() {
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    Node& track = ui.AddChild("toggle");
    track.Pin(Anchor::kCenter, {100, 40});
    Node& knob = track.AddChild("knob");
    knob.Pin(Anchor::kCenter, {40, 40});
    auto& slider = track.Add<ToggleSlider>(Policy());
    slider.handle = knob;
    slider.handleSlideArea = track;
    slider.handleColorGraphic = knob.Add<Box>();
    slider.handleOnColor = Color::Hex(0x0B7A75);
    slider.handleOffColor = Color::Hex(0x5A6275);
    slider.handleAnimSpeed = 0.1f;
    slider.handleFollowsMouse = false;
    // No frame has run yet, unlike in Bar(), so a test can set the toggle before the component
    // first runs.
    return slider;
  }
};

INSTANTIATE_TEST_SUITE_P(Games, WidgetsTest, kAllGames, GameName);

TEST_P(WidgetsTest, TheBarsWidthIsClampedWithAFloorOrRunsOnALine) {
  ProgressBar& bar = Bar();
  const bool clamped = Policy().progressWidth == KitPolicy::ProgressWidth::ClampedWithFloor;
  // The clamped form is 600 times the progress, kept between 60 and 600: 0.05 would give 30 and
  // becomes 60. The linear form is 60 + 540 times the progress with no limits: 0.05 gives 87, -0.5
  // gives -210 and 2 gives 1140.
  const struct {
    float progress, clamped, linear;
  } cases[] = {{-0.5f, 60, -210}, {0, 60, 60}, {0.05f, 60, 87}, {0.5f, 300, 330}, {1, 600, 600}, {2, 600, 1140}};
  for (const auto& each : cases) {
    EXPECT_FLOAT_EQ(bar.GetBarWidth(each.progress), clamped ? each.clamped : each.linear) << each.progress;
  }
  bar.SetProgress(0.5f);
  RunFrames();
  EXPECT_FLOAT_EQ(bar.bar->Width(), bar.GetBarWidth(0.5f));
}

TEST_P(WidgetsTest, ABarOutOfSightShowsTheLastValueOnceItIsInSight) {
  ProgressBar& bar = Bar();
  bar.GetNode().SetActive(false);
  // Two different values are set while the bar is hidden, so a bar that kept the first instead of
  // the last would not end at 600.
  bar.SetProgress(0.25f);
  bar.SetProgress(1);
  RunFrames();
  bar.GetNode().SetActive(true);
  RunFrames(2);
  // Where the policy does not wait, values set while hidden are dropped and the bar keeps the
  // width of 0 it was built with.
  EXPECT_FLOAT_EQ(bar.bar->Width(), Policy().progressWaitsWhileInactive ? 600 : 0);
}

TEST_P(WidgetsTest, AnAnimatedBarGrowsFromOneValueToTheOtherAndTellsTheEnd) {
  ProgressBar& bar = Bar();
  bool ended = false;
  // The two times add up to 0.3 seconds, and the bar holds its start width before it grows. At 50
  // ms it has not moved, and by 350 ms both times are over.
  bar.SetProgressAnimated(0, 1, 0.2f, 0.1f, [&] { ended = true; });
  // The start width is in place at once, before a frame runs. Progress 0 gives 60 and progress 1
  // gives 600 under either width rule, so no policy is asked here.
  EXPECT_FLOAT_EQ(bar.bar->Width(), 60);
  RunFor(std::chrono::milliseconds(50));
  EXPECT_FLOAT_EQ(bar.bar->Width(), 60);
  RunFor(std::chrono::milliseconds(300));
  EXPECT_FLOAT_EQ(bar.bar->Width(), 600);
  EXPECT_TRUE(ended);
}

TEST_P(WidgetsTest, TheRingsHalvesTurnInTurn) {
  Node& ring = Scene().AddChild("ring");
  Node& firstHalf = ring.AddChild("first");
  Node& secondHalf = ring.AddChild("second");
  auto& progress = ring.Add<ProgressRing>(firstHalf, secondHalf);
  // The ring starts empty as soon as it is constructed: a half turned by 180 degrees shows
  // nothing, and one at 0 is full.
  EXPECT_FLOAT_EQ(firstHalf.Rotation(), 180);
  // The first half turns from 180 to 0 over the first 50 percent, the second over the rest. At
  // 0.25 the first stands at 180 - 360 * 0.25 = 90, and at 0.75 the second does. Progress above 1
  // counts as full.
  const struct {
    float percent, first, second;
  } cases[] = {{0.25f, 90, 180}, {0.75f, 0, 90}, {1.5f, 0, 0}};
  for (const auto& each : cases) {
    progress.SetProgress(each.percent);
    EXPECT_FLOAT_EQ(firstHalf.Rotation(), each.first) << each.percent;
    EXPECT_FLOAT_EQ(secondHalf.Rotation(), each.second) << each.percent;
  }
}

TEST_P(WidgetsTest, AToggleSetByItsOwnerBeforeItRunsKeepsThatState) {
  ToggleSlider& slider = Slider();
  std::vector<bool> told;
  slider.SetToggle(false, false);
  // The callback is attached after the set, so an entry in the list could come only from the
  // toggle's own start.
  slider.OnValueChanged = [&](bool on) { told.push_back(on); };
  RunFrames();
  // The default (on) would have switched muted sound back on.
  EXPECT_FALSE(slider.IsOn());
  EXPECT_TRUE(told.empty());
  // The knob's centre travels to the track's very edge, half of 100 from the middle; the knob's
  // own width is not taken off.
  EXPECT_FLOAT_EQ(slider.handle->Position().x, -50);
  // Every set tells, also when nothing changes.
  slider.SetToggle(false, true);
  EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_P(WidgetsTest, AKnobAtAnEndStaysThereWhenTheLayoutWidensTheTrack) {
  ToggleSlider& slider = Slider();
  slider.SetToggle(true, false);
  RunFrames();
  // Nothing sets the toggle again, so the knob has to follow the new width by itself: half of 160
  // is 80, where a stored position would stay at 50.
  slider.handleSlideArea->SetWidth(160);
  RunFrames();
  EXPECT_FLOAT_EQ(slider.handle->Position().x, 80);
}

TEST_P(WidgetsTest, AToggleLeftAloneTakesItsDefaultWhereTheGameHasOne) {
  ToggleSlider& slider = Slider();
  RunFrames();
  EXPECT_EQ(slider.IsOn(), Policy().sliderHasDefault);
  // Without a default the toggle reads as off, yet the knob stays in the middle, where it was
  // built, until something sets it.
  EXPECT_EQ(slider.handle->Position().x, Policy().sliderHasDefault ? 50 : 0);
}

TEST_P(WidgetsTest, ATapOnASideSlidesTheKnobThereAndTintsItOnTheWay) {
  ToggleSlider& slider = Slider();
  slider.SetToggle(false, false);
  RunFrames();
  const Vec2 right = slider.handleSlideArea->ToWorld({30, 0});
  // The press alone decides the state, by the side of the track it lands on: 30 units right of the
  // middle means on. The release further down must not flip it back.
  slider.OnPointerDown({.position = right});
  EXPECT_TRUE(slider.IsOn());
  RunFrames(2);
  // Two frames into the slide the knob must be strictly between the ends, which tells an animated
  // move from a jump.
  const float x = slider.handle->Position().x;
  EXPECT_GT(x, -50);
  EXPECT_LT(x, 50);
  const Color halfway = slider.handleColorGraphic->GetColor();
  EXPECT_NE(halfway, slider.handleOnColor);
  slider.OnPointerUp({.position = right});
  RunFor(std::chrono::milliseconds(200));
  EXPECT_FLOAT_EQ(slider.handle->Position().x, 50);
  EXPECT_THAT(Channels(slider.handleColorGraphic->GetColor()), Near(slider.handleOnColor));
  // Without a slide the knob jumps, animated or not.
  slider.handleAnimSpeed = 0;
  slider.SetToggle(false, true);
  EXPECT_FLOAT_EQ(slider.handle->Position().x, -50);
  EXPECT_THAT(Channels(slider.handleColorGraphic->GetColor()), Near(slider.handleOffColor));
}

TEST_P(WidgetsTest, ALinkButtonOpensItsAddress) {
  std::vector<OutsideCall> calls;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) { calls.push_back(call); });
  Node& node = Scene().AddChild("link");
  auto& button = node.Add<Button>();
  node.Add<OpenLinkButton>("https://example.com/rules");
  RunFrames();
  button.Clicked.Raise();
  // The whole list is compared, so an address opened twice by one click would fail as well.
  EXPECT_EQ(calls, (std::vector<OutsideCall>{{"url", "https://example.com/rules"}}));
}

/// The reward button of each game, with a video that the test ends.
class RewardButtonTest : public WidgetsTest {
 protected:
  RewardAdButton& RewardButton() {
    // Built before the store, so that it starts first, as it may in a scene.
    Node& node = Scene().AddChild("ui").AddChild("reward");
    node.Add<Button>();
    auto& reward = node.Add<RewardAdButton>(Policy());
    reward.uiContainer = node.AddChild("face");
    // The completion is stored instead of called, which leaves the video playing until Finish ends
    // it.
    reward.showAdReward = [this](std::function<void(bool)> completed) { video = std::move(completed); };
    reward.grantHints = [this](int hints) { grantedHints += hints; };
    // The three possible amounts differ on purpose: 3 from the hints callback, 4 from the scene
    // and 2 from the store's settings. The final count therefore shows which source a game used.
    reward.hintsToReward = 3;
    reward.currencyId = "hints";
    reward.amountToReward = 4;
    reward.showOnlyWhenCurrencyIsLow = true;
    reward.currencyShowTheshold = 1;
    reward.somethingWentWrongPopupId = "first";
    reward.noConnectionPopupId = "locked";
    // The store starts with 1 hint, equal to the threshold, and that still counts as low, so the
    // button is visible at first.
    BuildMenus({{"hints", 1}}, {.startingHints = 1, .rewardedVideoHints = 2});
    RunFrames();
    return reward;
  }

  void Click(RewardAdButton& reward) { reward.GetNode().Require<Button>().Clicked.Raise(); }
  void Finish(bool earned) {
    ASSERT_TRUE(video);
    // The member is emptied before the call, so a completion that starts another video keeps the
    // new one, and finishing the same video twice fails the assertion.
    std::exchange(video, {})(earned);
  }
  void Watch(RewardAdButton& reward, bool earned) {
    Click(reward);
    Finish(earned);
  }

  // Reads the container's own flag, not whether its parents are active.
  bool ContainerShown(const RewardAdButton& reward) const { return reward.uiContainer->IsActiveSelf(); }

  std::function<void(bool)> video;
  int grantedHints = 0;
};

INSTANTIATE_TEST_SUITE_P(Games, RewardButtonTest,
                         testing::Values(&KitPolicy::BlockEscape(), &KitPolicy::HexBlocks(), &KitPolicy::DotConnect()),
                         GameName);

TEST_P(RewardButtonTest, AWatchedVideoGivesWhatTheGameGives) {
  RewardAdButton& reward = RewardButton();
  const KitPolicy::RewardButton form = Policy().rewardButton;
  if (form != KitPolicy::RewardButton::ManagerHints) EXPECT_TRUE(ContainerShown(reward));
  Click(reward);
  // While the video plays, block escape's button is back and that of hexagon blocks stays hidden.
  if (form != KitPolicy::RewardButton::ManagerHints) {
    EXPECT_EQ(ContainerShown(reward), form == KitPolicy::RewardButton::StoreAmount);
  }
  Finish(true);
  switch (form) {
    case KitPolicy::RewardButton::StoreAmount:
      // The store's amount, read as the reward is given, and not the 0 that it held as the button started.
      EXPECT_EQ(currencies_->GetAmount("hints"), 1 + 2);
      break;
    case KitPolicy::RewardButton::SceneAmount:
      EXPECT_EQ(currencies_->GetAmount("hints"), 1 + 4);
      break;
    default:
      EXPECT_EQ(grantedHints, 3);
      // This form also asks for a popup that the test menus do not have; the log line shows that
      // it was asked for.
      EXPECT_TRUE(Logged("Popup with id reward_ad_granted does not exist"));
  }
  // With more hints than the threshold, a button that shows only when they are low hides.
  if (form != KitPolicy::RewardButton::ManagerHints) EXPECT_FALSE(ContainerShown(reward));
}

TEST_P(RewardButtonTest, AVideoThatFailsIsExplainedOnlyInBlockEscape) {
  RewardAdButton& reward = RewardButton();
  Watch(reward, false);
  const bool explains = Policy().rewardButton == KitPolicy::RewardButton::StoreAmount;
  EXPECT_EQ(first->IsShowing(), explains);
  if (!explains) return;
  // The first popup has to be gone before the second try, so that the next one is not held up by
  // it.
  first->Hide(true);
  Settle();
  // With the device forced offline the same failure leads to the popup for a lost connection
  // instead of the general one.
  Slot<Device>().forcedReachability = false;
  Watch(reward, false);
  EXPECT_TRUE(locked->IsShowing());
}

TEST_P(RewardButtonTest, AGrantedPopupReceivesTheRewardsData) {
  RewardAdButton& reward = RewardButton();
  reward.showRewardGrantedPopup = true;
  reward.rewardGrantedPopupId = "first";
  reward.rewardGrantedPopupTitle = "Free hints";
  reward.rewardGrantedPopupMessage = "Enjoy";
  Watch(reward, true);
  // One form passes the amount and the currency, with the store's 2 and not the scene's 4; the
  // other passes the title and message set on the button.
  if (Policy().rewardButton == KitPolicy::RewardButton::StoreAmount) {
    EXPECT_EQ(*DataItem<int>(first->shownWith, 0), 2);
    EXPECT_EQ(*DataItem<std::string>(first->shownWith, 1), "hints");
  } else if (Policy().rewardButton == KitPolicy::RewardButton::SceneAmount) {
    EXPECT_EQ(*DataItem<std::string>(first->shownWith, 0), "Free hints");
    EXPECT_EQ(*DataItem<std::string>(first->shownWith, 1), "Enjoy");
  }
}

}  // namespace
}  // namespace zen::levelpack
