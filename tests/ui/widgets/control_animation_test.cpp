/*
 * Presses buttons and toggles whose animation clips write their names into a list, then compares
 * that list with the expected order. The fixture builds the scene at the first control and adds
 * later ones to it. Since a clip notes its name as it starts, the list shows what was started and
 * not what was finished.
 */
#include "ui/widgets/control_animation.h"

#include "support/platform/ui_test.h"

namespace zen::Vantor::UI {
namespace {

using testing::ElementsAre;

class ControlAnimationTest : public UiTest {
 protected:
  /// A control in the middle of the window, whose clips note when they are played.
  template <class Control, class Animation>
  Control& AddControl(bool interactable = true) {
    if (!navigation_) BuildScene({});
    const auto clip = [this](std::string name) {
      // The mark stands at time 0, so even a clip cut short is noted.
      return AnimationClip{.name = name, .length = 200ms, .marks = {{0s, [this, name] { played_.push_back(name); }}}};
    };
    Node& node = navigation_->GetNode().Instantiate("control", [&](Node& control) {
      control.SetSize({300, 300});
      // Set before the animation is added, so the starting state is not a change for it to react
      // to.
      control.Add<Control>().SetInteractable(interactable);
      control.Add<Animation>(ControlClips{clip("active"), clip("normal"), clip("disabled"), clip("enabled")});
    });
    Settle();
    return node.Require<Control>();
  }

  std::vector<std::string> played_;
};

TEST_F(ControlAnimationTest, AControlStartsInItsLookWithoutPlayingAClip) {
  for (const bool interactable : {true, false}) {
    AddControl<VantorButton, ButtonAnimation>(interactable);
    AddControl<VantorToggle, ToggleAnimation>(interactable);
    EXPECT_THAT(played_, ElementsAre()) << interactable;
  }
}

TEST_F(ControlAnimationTest, AButtonFollowsTheFingerOutAndBack) {
  const Vec2 inside = AddControl<VantorButton, ButtonAnimation>().GetNode().WorldPosition(), outside{1, 1};
  gestures::Press(inside);
  // Leaving the button ends the active look and coming back restores it. The release happens
  // outside, where the look is normal already, so it adds no fifth clip.
  for (const Vec2 point : {outside, inside, outside}) {
    gestures::MoveTo(point);
  }
  gestures::Release();
  Settle();
  EXPECT_THAT(played_, ElementsAre("active", "normal", "active", "normal"));
}

TEST_F(ControlAnimationTest, AToggleShowsThatItIsDisabledOnlyAfterItsClip) {
  auto& toggle = AddControl<VantorToggle, ToggleAnimation>();
  gestures::Tap(toggle.GetNode());
  toggle.SetInteractable(false);
  // The toggle is disabled right after the tap, but the 200 ms active clip goes first: the
  // disabled clip has not begun after 250 ms and has after 350.
  RunFor(250ms);
  EXPECT_THAT(played_, ElementsAre("active"));
  RunFor(100ms);
  EXPECT_THAT(played_, ElementsAre("active", "disabled"));
}

}  // namespace
}  // namespace zen::Vantor::UI
