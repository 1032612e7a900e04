/*
 * Checks curve baking and lookup, a target that follows a path, state events and the fallback for
 * texts. The path tests use straight lines, on which the right answer can be read off the
 * coordinates. Those that need a scene move nodes or play states and then compare positions or the
 * hashes that were received.
 */
#include "support/engine/engine_test.h"
#include "ui/techart/anim_state_event_emitter.h"
#include "ui/techart/bezier_path.h"
#include "ui/techart/localization_utils.h"
#include "ui/techart/ui_follow_path.h"

namespace zen::Vantor::TechArt {
namespace {

using testing::ElementsAre;

auto IsAt(float x, float y) {
  return testing::Truly([=](Vec2 point) { return glm::distance(point, Vec2{x, y}) < 0.01f; });
}

// Handles a third of a step before and after each knot make the cubic a straight line walked at
// even speed. From 0 to 1 the controls are 0, 1/3, 2/3 and 1, so x equals t.
void AddStraightKnots(BezierPath& path, Vec3 step, int count) {
  for (Vec3 knot{0}; count-- > 0; knot += step) path.AddPoint(knot, knot - step / 3.0f, knot + step / 3.0f);
}

TEST(BezierPathTest, BakesEvenStepsAndAnswersAlongThem) {
  BezierPath path;
  AddStraightKnots(path, {1, 0, 0}, 2);
  EXPECT_NEAR(path.Length(), 1, 0.0001f);
  EXPECT_EQ(path.BakedPoints().size(), 8u);
  EXPECT_THAT(path.Interpolate(0.5f), IsAt(0.5f, 0));
  // An offset beyond the length of 1 stops at the end.
  EXPECT_THAT(path.Interpolate(2), IsAt(1, 0));
  EXPECT_THAT(path.GetBakedPoints(0.5f, 0.5f), ElementsAre(IsAt(0.5f, 0)));
  // The point lies 3 above the line, and its offset is that of its foot on the line. A point
  // before the start, as below, gives 0.
  for (const float x : {0.25f, 0.31f}) EXPECT_NEAR(path.GetClosestOffset({x, 3, 0}), x, 0.001f);
  EXPECT_EQ(path.GetClosestOffset({-1, 1, 0}), 0);
}

TEST(BezierPathTest, RepeatsAboveAndBelowByItsHeight) {
  BezierPath path;
  AddStraightKnots(path, {0, 1, 0}, 2);
  // The path is 1 high, so the range crosses into the copy above: both ends are cut at the exact
  // offset and the seam at 1 lies between them. The negative range falls in the second copy below.
  EXPECT_THAT(path.GetBakedPoints(0.9f, 1.1f), ElementsAre(IsAt(0, 0.9f), IsAt(0, 1), IsAt(0, 1.1f)));
  EXPECT_THAT(path.GetBakedPoints(-1.2f, -1.1f), ElementsAre(IsAt(0, -1.2f), IsAt(0, -1.1f)));
}

TEST(BezierPathTest, MalformedPathsGiveNeutralAnswersOrAnError) {
  BezierPath path;
  const std::vector<Vec3> two(2, Vec3{5}), three(3, Vec3{5});
  EXPECT_THAT(BezierPath::GetInterpolatedPoint(three, 0, 0.5f), IsAt(5, 5));
  // A step of 0 would never get to the end of a curve, so adding knots also checks that baking
  // finishes.
  path.BakeInterval = 0;
  AddStraightKnots(path, {1, 0, 0}, 3);
  EXPECT_THAT(path.InterpolateBetweenControlPoints(1, 2, 0.5f), IsAt(1.5f, 0));
  EXPECT_THROW(path.InterpolateBetweenControlPoints(-1, 9, 0), std::out_of_range);
  // Two handles for three knots cannot form a path. Nothing is baked, so the answers are the
  // origin and the index -1 instead of a point at 5.
  path.SetPoints(three, three, two);
  EXPECT_THAT(path.Interpolate(0.5f), IsAt(0, 0));
  EXPECT_EQ(path.GetClosestBakedPointIndex(Vec3{0}), -1);
}

using TechArtTest = EngineTest;

TEST_F(TechArtTest, ATargetFollowsItsPathAsTheControlPointsMove) {
  Node &from = Scene().AddChild("from"), &to = Scene().AddChild("to"), &gem = Scene().AddChild("gem");
  from.SetWorldPosition({0, 10});
  to.SetWorldPosition({100, 10});
  auto& follow = Scene().AddChild("path").Add<UIFollowPath>(UIFollowPath::Settings{
      .controlPoints = {from.Add<UIFollowPathControlPoint>(), to.Add<UIFollowPathControlPoint>()}, .target = gem});
  follow.SetTargetTime(0.25f);
  RunFrames();
  EXPECT_THAT(gem.WorldPosition(), IsAt(25, 10));
  // The target time is not set again: a quarter of the way is 25 on a path of 100 and 50 on one of
  // 200.
  to.SetWorldPosition({200, 10});
  RunFrames();
  EXPECT_THAT(gem.WorldPosition(), IsAt(50, 10));

  // Clears the changes made so far; a path whose points rest must not cause drawing in the next
  // two frames.
  Slot<Stage>().TakePictureChange();
  RunFrames(2);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

TEST_F(TechArtTest, AnEnabledEmitterTellsOfTheStatesThatHaveABehaviour) {
  Node& node = Scene().AddChild("chest");
  auto& machine = node.Add<StateMachine>().AddState({"Shut"}).AddState({"Open"});
  node.Add<AnimStateBehaviour>(std::set<std::string>{"Open"});
  auto& emitter = node.Add<AnimStateEventEmitter>();
  std::vector<int> entered, exited;
  emitter.OnStateEntered.Connect(*this, [&](int hash) { entered.push_back(hash); });
  emitter.OnStateExited.Connect(*this, [&](int hash) { exited.push_back(hash); });
  machine.Play("Open");
  machine.Play("Shut");
  emitter.SetEnabled(false);
  machine.Play("Open");
  // Shut has no behaviour, so it is not reported, and the second Open comes after the emitter was
  // disabled.
  EXPECT_THAT(entered, ElementsAre(StateHash("Open")));
  EXPECT_EQ(exited, entered);
}

TEST_F(TechArtTest, TheFallbackTextStandsInOnlyForAMissingKey) {
  EXPECT_EQ(LocalizationUtils::GetLocalizedText(std::nullopt, "plain"), "plain");
  EXPECT_EQ(LocalizationUtils::GetLocalizedText("", "plain"), "plain");
  // A key without a translation is still a key, so the fallback is not used for it.
  EXPECT_NE(LocalizationUtils::GetLocalizedText("Text/Untranslated", "plain"), "plain");
}

}  // namespace
}  // namespace zen::Vantor::TechArt
