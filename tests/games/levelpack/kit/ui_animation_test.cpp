/*
 * Checks the tweens that UIAnimation puts on a node. A factory such as PositionX returns the
 * tween, the test sets its fields, and Play starts it; from there either UpdateAnimation steps it
 * by hand, for exact values, or frames carry it on. A factory's tween removes itself when it
 * finishes, so a plain reference to it must not be used after that. Runs of time are a little
 * longer than the durations so that they end just past the boundary.
 */
#include "games/levelpack/kit/ui_animation.h"

#include <string>

#include "engine/canvas/image.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/ui_animation_behaviour.h"

namespace zen::levelpack {
namespace {

using Type = UIAnimation::Type;
using Style = UIAnimation::Style;

class UIAnimationTest : public KitSceneTest {
 protected:
  Node& node = Scene().AddChild("block");
};

TEST_F(UIAnimationTest, EachStyleEasesOverTheDurationAndEndsExactly) {
  // The eased values are cubic: halfway, easing in gives 100 × 0.5³ = 12.5 and easing out gives
  // 100 × (1 − 0.5³) = 87.5.
  const struct {
    Style style;
    float half;
  } cases[] = {{Style::Linear, 50}, {Style::EaseIn, 12.5f}, {Style::EaseOut, 87.5f}};
  for (const auto& [style, half] : cases) {
    UIAnimation& tween = UIAnimation::PositionX(node, 0, 100, 1);
    tween.style = style;
    tween.Play();
    tween.UpdateAnimation(0.5f);
    EXPECT_NEAR(node.Position().x, half, 1e-3);
    // A Ref notices when its component is destroyed, which a plain reference could not show.
    const Ref<UIAnimation> running = tween;
    RunFor(1.01s);
    EXPECT_EQ(node.Position().x, 100);
    // A finished tween made by a factory removes itself.
    EXPECT_FALSE(running);
  }
  EXPECT_EQ(UIAnimation::GetAnimation(node, Type::PositionX), nullptr);
}

TEST_F(UIAnimationTest, ACurveOvershootsPositionsButNotColours) {
  // At its end the curve gives 1.2. The position goes past its target, 10 + 10 × 1.2 = 22, while
  // the colour is held at white.
  const Curve overshoot{{0, 0}, {1, 1.2f}};
  UIAnimation& move = UIAnimation::PositionY(node, 10, 20, 1);
  move.style = Style::Custom;
  move.animationCurve = overshoot;
  auto& image = node.Add<Image>();
  UIAnimation& paint = UIAnimation::Color(image, kBlack, kWhite, 1);
  paint.style = Style::Custom;
  paint.animationCurve = overshoot;
  move.Play();
  paint.Play();
  move.UpdateAnimation(1);
  paint.UpdateAnimation(1);
  EXPECT_NEAR(node.Position().y, 22, 1e-4);
  EXPECT_EQ(image.GetColor(), kWhite);

  // A custom tween without a curve runs linearly.
  UIAnimation& turn = UIAnimation::RotationZ(node, 0, 90, 1);
  turn.style = Style::Custom;
  turn.Play();
  turn.UpdateAnimation(0.5f);
  EXPECT_NEAR(node.Rotation(), 45, 1e-3);
  // Played a second time to show that the missing curve is logged once and not at each Play.
  turn.Play();
  EXPECT_EQ(CountLogged("has no curve, so it runs linearly"), 1);
}

TEST_F(UIAnimationTest, AZeroDurationEndsOnItsFirstStepAndAMissingTargetIsLogged) {
  int finished = 0;
  UIAnimation& tween = UIAnimation::ScaleX(node, 1, 3, 0);
  tween.startOnFirstFrame = true;
  tween.OnAnimationFinished([&](Node& target) { finished += &target == &node; });
  tween.Play();
  // No frame has run yet: with startOnFirstFrame the first step is taken inside Play, and a zero
  // duration makes it the last one too.
  EXPECT_EQ(node.Scale().x, 3);
  RunFrames();
  EXPECT_EQ(finished, 1);

  // Unlike the Alpha factory, CreateAnimation adds no FadeGroup, so Play finds nothing to fade,
  // logs it and does not start.
  UIAnimation& fade = UIAnimation::CreateAnimation(Type::Alpha, node, false, 0, 1, 1);
  fade.Play();
  EXPECT_FALSE(fade.IsPlaying());
  EXPECT_TRUE(Logged("[UIAnimation] Cannot play Alpha animation on node block: There is no FadeGroup component."));
}

TEST_F(UIAnimationTest, ReverseLoopsBackAndForthWaitingItsDelayEachTime) {
  UIAnimation& tween = UIAnimation::PositionX(node, 0, 10, 0.5f);
  tween.loopType = UIAnimation::LoopType::Reverse;
  tween.startDelay = 0.25f;
  tween.startOnFirstFrame = true;
  tween.Play();
  // Waiting for the delay does not count as playing. One leg takes 0.25 s of waiting and 0.5 s of
  // movement.
  EXPECT_FALSE(tween.IsPlaying());
  RunFor(0.26s);
  EXPECT_TRUE(tween.IsPlaying());
  RunFor(0.51s);
  EXPECT_EQ(node.Position().x, 10);  // and waits again, at the new start
  EXPECT_FALSE(tween.IsPlaying());
  RunFor(0.26s + 0.51s);
  EXPECT_EQ(node.Position().x, 0);
  RunFor(3s);
  // A looping tween has no end at which to remove itself, so the same one is still there after
  // several more legs.
  EXPECT_EQ(UIAnimation::GetAnimation(node, Type::PositionX), &tween);
}

TEST_F(UIAnimationTest, ARepeatFromTheCurrentValueHoldsTheEndOnceItIsReached) {
  // Without a start value the tween begins at the node's current scale. Once that has reached 2,
  // each repeat runs from 2 to 2 and nothing moves.
  UIAnimation& tween = UIAnimation::ScaleY(node, 2, 0.5f);
  tween.loopType = UIAnimation::LoopType::Repeat;
  tween.Play();
  RunFor(0.51s);
  EXPECT_EQ(node.Scale().y, 2);
  RunFor(0.25s);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(node.Scale().y, 2);
}

TEST_F(UIAnimationTest, StopLeavesADelayedStartButRemovalEndsIt) {
  UIAnimation& tween = UIAnimation::Height(node, 0, 50, 1);
  tween.startDelay = 0.5f;
  tween.Play();
  tween.Stop();
  // Stop came during the delay and did not cancel it, so after 0.6 s the start due at 0.5 s has
  // taken place.
  RunFor(0.6s);
  EXPECT_TRUE(tween.IsPlaying());

  Node& other = Scene().AddChild("other");
  UIAnimation& removed = UIAnimation::Width(other, 0, 50, 1);
  removed.startDelay = 0.5f;
  removed.Play();
  removed.DestroyAnimation();
  // Passed over while it is being removed: the next call gets a new one.
  EXPECT_NE(&UIAnimation::GetUIAnimation(other, Type::Width), &removed);
  RunFor(1s);
  // The removed tween's delay is long over, and its replacement was never played, so the width has
  // not moved.
  EXPECT_EQ(other.SizeOffset().x, 0);
}

TEST_F(UIAnimationTest, FactoriesReuseARunningTweenAndKeepItsSettings) {
  UIAnimation& first = UIAnimation::PositionY(node, 100, 1);
  first.style = Style::EaseIn;
  first.id = "slide";
  first.Play();
  RunFor(0.5s);
  const float halfway = node.Position().y;
  UIAnimation& second = UIAnimation::PositionY(node, 0, 1);
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.style, Style::EaseIn);
  second.Play();
  // The start value is taken when Play is called, so the reused tween turns round where the node
  // stands. Its elapsed time must go back to 0, or it would begin in the middle of its curve.
  EXPECT_EQ(second.fromValue, halfway);
  EXPECT_EQ(second.ElapsedTime(), 0);

  UIAnimation::StopAllById(node, "slide");
  EXPECT_FALSE(first.IsPlaying());
  UIAnimation::PlayAllById(node, "slide");
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_EQ(UIAnimation::GetAnimationsById(node, "slide").size(), 1u);
  UIAnimation::DestroyAllAnimations(node);
  RunFrames();
  EXPECT_TRUE(UIAnimation::GetAnimationsById(node, "slide").empty());

  // A control with tweens of the scene's own shakes only with a measure.
  node.Add<UIAnimationBehaviour>().Shake();
  RunFrames();
  EXPECT_EQ(UIAnimation::GetAnimation(node, Type::PositionX), nullptr);
}

TEST_F(UIAnimationTest, AnAlphaTweenOnANodeBringsAFadeGroupThatLetsPointersThrough) {
  UIAnimation& fade = UIAnimation::Alpha(node, 1, 0, 0.5f);
  fade.Play();
  auto* group = node.Get<FadeGroup>();
  ASSERT_NE(group, nullptr);
  // The group is there only for the fade, so it must not take pointer input from what lies
  // beneath.
  EXPECT_FALSE(group->BlocksPointers());
  RunFor(0.6s);
  // The further frames let the group be removed after the tween that brought it.
  RunFrames();
  EXPECT_EQ(node.Get<FadeGroup>(), nullptr);
}

TEST_F(UIAnimationTest, SwappingTextFadesOutAndBackToFullOpacity) {
  auto& label = node.Add<Label>();
  label.SetText("old");
  // This opacity is not kept: the swap starts from full opacity and also ends there, at 1 and not
  // at 0.5.
  label.SetAlpha(0.5f);
  UIAnimation::SwapText(label, "new", 1);
  RunFrames();
  EXPECT_GT(label.GetColor().a, 0.9f);
  // The 1 s covers both halves. The text changes at the middle, when the label is nearly
  // transparent.
  RunFor(0.51s);
  EXPECT_EQ(label.Text(), "new");
  EXPECT_LT(label.GetColor().a, 0.2f);
  RunFor(0.51s);
  EXPECT_EQ(label.GetColor().a, 1);
}

}  // namespace
}  // namespace zen::levelpack
