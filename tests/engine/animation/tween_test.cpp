/*
 * Checks eases, curves and tweens, from the bare functions up to tweens that run on nodes. The
 * tween cases start a tween, run a counted number of frames at 60 a second and compare the node
 * with the value worked out for that moment. Completion is seen in two ways, by a callback and by
 * a coroutine that awaits the tween, and both write to the same list of notes, so its order shows
 * which came first and its gaps show what was cancelled.
 */
#include "engine/animation/tween.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layers.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // Both parameters are taken by value, because a coroutine outlives the call that starts it and
  // references to temporaries would dangle. The note is written only if the tween completes; when
  // it is killed the task is cancelled at the co_await.
  Task<> NoteAfter(Tween tween, std::string note) {
    co_await tween;
    notes_.push_back(note);
  }
  auto Note(std::string note) {
    return [this, note] { notes_.push_back(note); };
  }

  Node& node_ = Scene().AddChild("piece");
  std::vector<std::string> notes_;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Goes through the enum by number, so OutBounce has to stay its last value: an ease placed after
  // it would not be tested.
  for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    EXPECT_EQ(Eased(ease, -1), 0);
    EXPECT_EQ(Eased(ease, 2), 1);
    for (float step = 0; step < 1000; ++step) {
      // A step of 1/1000 may change the result by at most 0.02. ASSERT leaves at the first jump,
      // where EXPECT could report a thousand.
      ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.02f) << index << " at " << step;
    }
  }
}

TEST(CurveTest, PassesThroughItsKeysAndIsLevelOutside) {
  // The keys are out of order on purpose. A key's ease shapes the stretch that leads to it: at 1.5
  // InQuad gives 0.5 * 0.5 = 0.25 of the way from 10 to 0, which is 7.5.
  const Curve curve{{1, 10}, {0, 2}, {2, 0, Ease::InQuad}};
  for (const auto& [time, value] : {std::pair{-1.0f, 2.0f}, {0.5f, 6}, {1, 10}, {1.5f, 7.5f}, {9, 0}}) {
    EXPECT_FLOAT_EQ(curve(time), value) << time;
  }
}

TEST(CurveTest, SlopesMakeSmoothStretchesThatMayOvershoot) {
  const Curve overshoot{{.time = 0, .value = 0, .outSlope = 3},
                        {.time = 0.7f, .value = 1.1f, .inSlope = 0, .outSlope = 0},
                        {.time = 1, .value = 1}};
  EXPECT_FLOAT_EQ(overshoot(0.7f), 1.1f);
  EXPECT_FLOAT_EQ(overshoot(1), 1);
  // The slope just after the start, measured over a thousandth, has to match the outSlope of 3.
  EXPECT_NEAR((overshoot(0.001f) - overshoot(0)) / 0.001f, 3, 0.01f);
  float highest = 0;
  // The level slopes at 0.7 make that key the top, so no sample may rise above its 1.1.
  for (float time = 0; time <= 1; time += 0.001f) highest = std::max(highest, overshoot(time));
  EXPECT_FLOAT_EQ(highest, 1.1f);
  EXPECT_NEAR(overshoot(0.69f), overshoot(0.71f), 0.001f);

  // Only one end has a slope: the other leaves along the straight line.
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {.time = 1, .value = 1, .inSlope = 0}}(0.5f)), 0.625f);
}

TEST_F(TweenTest, AnOvershootingCurveCarriesAMovePastItsEndAndBack) {
  const Curve overshoot{{0, 0}, {.time = 0.5f, .value = 1.2f, .inSlope = 0, .outSlope = 0}, {1, 1}};
  const auto tween = Tween::Move(node_, {100, 0}, 1s).Ease(overshoot);
  RunFor(500ms);
  // Halfway through the second the curve is at its key of 1.2, and 1.2 * 100 = 120.
  EXPECT_NEAR(node_.Position().x, 120, 1);
  RunFor(600ms);
  EXPECT_EQ(node_.Position().x, 100);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactlyThenRests) {
  const auto tween = Tween::Move(node_, {0.3f, 0}, 1s).Ease(Ease::Linear).Delay(500ms).Snap().OnComplete(Note("done"));
  NoteAfter(tween, "awaited");
  RunFrames(10);
  // Moves the node during the delay. The tween has to start from 101, so it may read its start
  // value only once the delay is over.
  node_.SetPosition({101, 0});
  RunFrames(50);
  // After 60 frames the tween is half a second in: halfway from 101 to 0.3 is 50.65, which Snap
  // rounds to 51. The end value is not rounded and stays 0.3.
  EXPECT_EQ(node_.Position().x, 51);
  RunFrames(30);
  EXPECT_EQ(node_.Position().x, 0.3f);
  EXPECT_THAT(notes_, ElementsAre("done", "awaited"));

  Slot<Stage>().TakePictureChange();
  RunFrames(5);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

TEST_F(TweenTest, KillingStopsInPlaceAndCompletingJumpsToTheEnd) {
  Node& other = Scene().AddChild("other");
  const auto waiter = NoteAfter(Tween::Rotate(node_, 90, 1s).Ease(Ease::Linear).OnComplete(Note("killed")), "awaited");
  // The callback starts a new tween on the same node while CompleteAll is at work. That tween must
  // be left running and not completed as well, so the scale is still 1 afterwards.
  Tween::Rotate(other, 90, 1s).OnComplete([&] { Tween::Scale(other, 2, 1s); });
  RunFrames(30);
  Tween::KillAll(node_);
  Tween::CompleteAll(other);
  EXPECT_EQ(other.Rotation(), 90);
  EXPECT_EQ(other.Scale(), Vec2{1});
  EXPECT_TRUE(Tween::AnyRunning(other));
  RunFor(1s);
  // Killed after 30 of 60 frames, the rotation stays at half of 90, and neither the callback nor
  // the waiting task leaves a note.
  EXPECT_NEAR(node_.Rotation(), 45, 0.01f);
  EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
  EXPECT_THAT(notes_, ElementsAre());
}

TEST_F(TweenTest, DiesWithItsNodeAndWithItsScene) {
  Node& other = Scene().AddChild("other");
  const auto first = NoteAfter(Tween::Scale(node_, 2, 1s).OnComplete(Note("done")), "awaited");
  const auto second = NoteAfter(
      Tween::Sequence(other, {Tween::Punch(other, 1, 500ms), Tween::Shift(other, {9, 9}, 1s)}).Loops(Tween::kForever),
      "awaited");
  RunFrames(5);
  node_.Destroy();
  RunFrames(5);
  EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
  UnloadScene();
  RunFor(2s);
  EXPECT_EQ(second.Status(), TaskStatus::Cancelled);
  EXPECT_THAT(notes_, ElementsAre());
  // Leaves a tween running on purpose, so that the fixture is torn down with one alive.
  Tween::Scale(Scene().AddChild("left running at the end"), 2, 1s);
}

TEST_F(TweenTest, ASequencePlaysInOrderRepeatsAndPassesOverADeadPart) {
  Node& doomed = Scene().AddChild("doomed");
  Tween::Sequence(node_, {Tween::Rotate(node_, 10, 100ms).OnComplete(Note("a")),
                          Tween::Together(node_, {Tween::Rotate(node_, 30, 200ms).Ease(Ease::Linear),
                                                  Tween::Scale(doomed, 0, 100ms).OnComplete(Note("dead"))}),
                          Tween::Wait(node_, 0s).OnComplete(Note("b"))})
      .Loops(2)
      .OnComplete(Note("end"));
  // Destroys the target of one part before that part begins. The part is skipped without its note,
  // and the sequence goes on.
  doomed.Destroy();
  for (int pass = 0; pass < 2; ++pass) {
    // A pass lasts 100 + 200 + 0 ms, or 18 frames. After 12 of them the second part is half done,
    // and the rotation is halfway from 10 to 30. The other 6 end the pass, so the second one gives
    // the same numbers.
    RunFrames(12);
    EXPECT_NEAR(node_.Rotation(), 20, 0.01f);
    RunFrames(6);
  }
  EXPECT_THAT(notes_, ElementsAre("a", "b", "a", "b", "end"));
}

TEST_F(TweenTest, GoesBackAndForthUntilCompleted) {
  float value = 0;
  const auto tween = Tween::Value(*this, 0.0f, 4, 1s, [&](float now) { value = now; })
                         .Ease(Ease::Linear)
                         .Loops(Tween::kForever, Repeat::BackAndForth);
  // 195 frames are 3.25 passes: up, down, up, and a quarter of the way down from 4, which is 3.
  // Completing then lands on 0, where a downward pass ends.
  RunFrames(195);
  EXPECT_NEAR(value, 3, 0.01f);
  tween.Complete();
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, OverlappingPunchesLeaveTheScaleAsItWas) {
  Tween::Punch(node_, 0.2f, 200ms);
  // Six frames are 100 ms, the middle and peak of the punch. The second punch starts from this
  // enlarged scale and must still settle at 1, not at 1.2.
  RunFrames(6);
  EXPECT_NEAR(node_.Scale().x, 1.2f, 0.001f);
  Tween::Punch(node_, 0.2f, 200ms);
  RunFor(1s);
  EXPECT_EQ(node_.Scale(), Vec2{1});
}

TEST_F(TweenTest, FadesAWholeNodeAndTintsOneGraphicApart) {
  auto& image = node_.Add<Image>();
  Tween::Fade(node_, 0, 1s).Ease(Ease::Linear);
  Tween::Tint(image, kTransparent, 1s);
  RunFrames(15);
  // Stops the fade after a quarter of its second, at 0.75. The tint belongs to the image and not
  // to the node, so it runs on to its end.
  Tween::KillAll(node_);
  RunFor(1s);
  EXPECT_NEAR(node_.Require<FadeGroup>().Alpha(), 0.75f, 0.001f);
  EXPECT_EQ(image.GetColor(), kTransparent);
}

TEST_F(TweenTest, ASetterThatThrowsEndsOnlyItsOwnTween) {
  Tween::Run(*this, 1s, [](float) { throw std::runtime_error("broken"); });
  Tween::Scale(node_, 2, 0s);
  RunFrames(3);
  // The error turns up once in three frames, so the tween ended at its first throw instead of
  // calling the setter again.
  EXPECT_THAT(TakeUnhandled(), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_EQ(node_.Scale(), Vec2{2});
}

}  // namespace
}  // namespace zen
