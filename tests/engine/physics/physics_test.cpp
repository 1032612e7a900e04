#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "support/engine/engine_test.h"
#include "support/world/ball_maze.h"

namespace zen {
namespace {

Node& Solid(Node& parent, Vec3 position, std::string name = "solid") {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Transform>(position);
  return node;
}

Vec3 PlaceOf(const Node& node) { return node.Require<Transform>().WorldPosition(); }

Body& Ball(Node& parent, Vec3 position, float radius = 0.25f) {
  return Solid(parent, position, "ball").Add<Body>(Motion::Dynamic).AddSphere(radius);
}

/// The bits of every ball's place and turn.
std::vector<std::uint32_t> Snapshot(const BallMaze& maze) {
  std::vector<std::uint32_t> bits;
  for (const Node* ball : maze.balls) {
    const auto& transform = ball->Require<Transform>();
    for (const Vec3 value : {transform.Position(), transform.Euler()}) {
      for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<std::uint32_t>(value[axis]));
    }
  }
  return bits;
}

class PhysicsTest : public EngineTest {
 protected:
  Node& world_ = Scene().AddChild("world");
  PhysicsWorld& physics_ = world_.Add<PhysicsWorld>();
};

TEST_F(PhysicsTest, TheSameStartAndClockGiveTheSamePlacesToTheBit) {
  const auto run = [](std::uint64_t seed) {
    const BallMaze maze = BuildBallMaze(Scene(), seed, 60);
    RunFrames(45);
    auto bits = Snapshot(maze);
    UnloadScene();
    return bits;
  };
  const auto first = run(7);
  Restart();
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first) << "the seed tilts the pegs";
}

TEST_F(PhysicsTest, StepsAreWholeTicksOfGameTime) {
  RunFrames(60);
  EXPECT_EQ(physics_.StepCount(), 60);
  Slot<Clock>().SetTimeScale(0.25);
  RunFrames(60);
  EXPECT_EQ(physics_.StepCount(), 75);
  physics_.SetEnabled(false);
  RunFrames(10);
  physics_.SetEnabled(true);
  RunFrames(8);
  EXPECT_EQ(physics_.StepCount(), 77) << "a world that was off does not catch up";
}

TEST_F(PhysicsTest, GravityTurnsAndVelocitiesAreSetAndZeroed) {
  Body& ball = Ball(world_, {0, 0, 0});
  RunFrames(30);
  EXPECT_LT(PlaceOf(ball.GetNode()).y, -1);

  physics_.SetGravity({0, 0, 0});
  ball.Stop();
  const Vec3 still = PlaceOf(ball.GetNode());
  RunFrames(10);
  EXPECT_EQ(PlaceOf(ball.GetNode()), still);

  ball.SetVelocity({3, 0, 0});
  RunFrames(60);
  EXPECT_NEAR(PlaceOf(ball.GetNode()).x - still.x, 3, 0.01f);

  physics_.SetGravity({9.81f, 0, 0});
  ball.Stop();
  RunFrames(30);
  EXPECT_GT(ball.Velocity().x, 4);
  EXPECT_NEAR(ball.Velocity().y, 0, 1e-4f);
}

// A ball at rest still trembles, and may creep along by less than a millimetre a second. One that spins where it
// rests, about the upright, comes to a stop as well.
TEST_F(PhysicsTest, BallsAtRestLeaveThePictureAlmostAlone) {
  Solid(world_, {0, -1, 0}).Add<Body>().AddBox({5, 0.5f, 5});
  for (int index = 0; index < 3; ++index) Ball(world_, {static_cast<float>(index), 1, 0}).SetAngularVelocity({0, 2, 0});
  RunFrames(600);
  Slot<Stage>().TakePictureChange();
  int drawn = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    drawn += Slot<Stage>().TakePictureChange() ? 1 : 0;
  }
  EXPECT_LE(drawn, 2);
}

TEST_F(PhysicsTest, AFastBallDoesNotPassThroughAThinWall) {
  physics_.SetGravity({0, 0, 0});
  Solid(world_, {5, 0, 0}).Add<Body>().AddBox({0.05f, 2, 2});
  Body& ball = Ball(world_, {0, 0, 0}, 0.1f);
  ball.SetVelocity({400, 0, 0});
  RunFrames(10);
  EXPECT_LT(PlaceOf(ball.GetNode()).x, 5);
}

TEST_F(PhysicsTest, BodiesFollowTheirNodesAndScaleWithThem) {
  physics_.SetGravity({0, 0, 0});
  Node& wall = Solid(world_, {0, 0, 10});
  Body& body = wall.Add<Body>(Motion::Kinematic).AddBox({1, 1, 0.5f});
  RunFrames();
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};
  EXPECT_NEAR(physics_.Raycast(ahead)->distance, 9.5f, 1e-3f);
  EXPECT_EQ(physics_.Raycast(ahead)->body, &body);

  wall.Require<Transform>().SetScale({1, 1, 4});
  wall.Require<Transform>().SetPosition({0, 0, 20});
  RunFrames();
  EXPECT_NEAR(physics_.Raycast(ahead)->distance, 18, 1e-3f);
  wall.Require<Transform>().SetPosition({5, 0, 20});
  RunFrames();
  EXPECT_FALSE(physics_.Raycast(ahead));
}

TEST_F(PhysicsTest, ATriggerReportsEachBodyOnceAsItComesIn) {
  Solid(world_, {0, -2, 0}).Add<Body>().AddBox({5, 0.5f, 5});
  auto& trigger = Solid(world_, {0, -1, 0}).Add<Trigger>(Vec3{5, 1, 5});
  std::vector<std::string> entered;
  trigger.Entered.Connect(*this, [&](Body& body) { entered.push_back(body.GetNode().Name()); });
  Ball(world_, {-1, 3, 0}).GetNode().SetName("first");
  Body& second = Ball(world_, {1, 6, 0});
  second.GetNode().SetName("second");
  Ball(world_, {8, 3, 0}).GetNode().SetName("beside");

  RunFrames(180);
  EXPECT_THAT(entered, testing::ElementsAre("first", "second"));

  second.GetNode().Require<Transform>().SetPosition({1, 6, 0});
  RunFrames(180);
  EXPECT_THAT(entered, testing::ElementsAre("first", "second", "second")) << "once it has left, it counts again";
}

// A square box, closed before and behind, that turns about its depth axis with a ball in it.
TEST_F(PhysicsTest, InATurningFrameTheWallsStandStillAndGravityAndWaysAreTheWorlds) {
  Node& box = Solid(world_, {5, 0, 0}, "box");
  auto& walls = box.Add<Body>();
  for (const float side : {-2.0f, 2.0f}) {
    walls.AddBox({0.25f, 2.25f, 1}, {side, 0, 0});
    walls.AddBox({2.25f, 0.25f, 1}, {0, side, 0});
    walls.AddBox({2.25f, 2.25f, 0.25f}, {0, 0, side / 2});
  }
  Body& ball = Ball(box, {0, 0, 0});
  physics_.SetFrame(&box);
  RunFrames(60);
  EXPECT_NEAR(PlaceOf(ball.GetNode()).y, -1.5f, 0.02f);

  // A flick of two turns in a second, and then a slow turn: it rolls and bounces about inside, always falling in the
  // world, and though it may dent a wall that it hits fast, its middle stays within the walls' faces.
  float farthest = 0;
  for (int frame = 0; frame < 780; ++frame) {
    box.Require<Transform>().Turn({0, 0, 1}, frame < 60 ? 12 : 0.5f);
    RunFrames();
    const Vec3 inBox = ball.GetNode().Require<Transform>().Position();
    farthest = std::max({farthest, std::abs(inBox.x), std::abs(inBox.y), 2 * std::abs(inBox.z)});
  }
  EXPECT_LT(farthest, 1.75f);
  EXPECT_GT(farthest, 1.49f) << "it reached the walls";
  box.Require<Transform>().Turn({0, 0, 1}, 45);
  RunFrames(120);
  EXPECT_NEAR(PlaceOf(ball.GetNode()).y, -1.5f * std::sqrt(2.0f), 0.03f) << "in the corner that is lowest";
  EXPECT_NEAR(physics_.Raycast({{5, 10, 0}, {0, -1, 0}})->distance, 10 - 2.25f * std::sqrt(2.0f), 1e-3f);

  // Without gravity a ball that flies keeps its way in the world while the box turns about it.
  physics_.SetGravity({0, 0, 0});
  ball.SetVelocity({0, 1, 0});
  for (int frame = 0; frame < 30; ++frame) {
    box.Require<Transform>().Turn({0, 0, 1}, 2);
    RunFrames();
  }
  EXPECT_NEAR(ball.Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(ball.Velocity().y, 1, 1e-4f);
}

TEST_F(PhysicsTest, NodesDestroyedWhileTheWorldStepsLeaveItSafely) {
  auto& trigger = Solid(world_, {0, -1, 0}).Add<Trigger>(Vec3{5, 0.5f, 5});
  Body& doomed = Ball(world_, {0, 0, 0});
  Body& kept = Ball(world_, {3, 0, 0});
  // Its destruction waits for the end of the frame.
  trigger.Entered.Connect(*this, [&](Body& body) {
    if (&body == &doomed) body.GetNode().Destroy();
  });
  const Ref<Body> watched = doomed;
  RunFrames(60);
  EXPECT_FALSE(watched);
  EXPECT_LT(PlaceOf(kept.GetNode()).y, -4);

  trigger.Entered.Connect(*this, [this](Body&) { world_.Destroy(); });
  Body& last = Ball(Scene(), {0, 0, 0});
  RunFrames(60);
  EXPECT_EQ(last.World(), nullptr);
  const float y = PlaceOf(last.GetNode()).y;
  RunFrames(10);
  EXPECT_EQ(PlaceOf(last.GetNode()).y, y);

  Scene().AddChild("next level").Add<PhysicsWorld>();
  RunFrames(10);
  EXPECT_NE(last.World(), nullptr);
  EXPECT_LT(PlaceOf(last.GetNode()).y, y);
}

TEST_F(PhysicsTest, AWorldIsBuiltAndTornDownPerLevelWithoutLeaving) {
  world_.Destroy();
  RunFrames();
  const std::size_t nodes = Slot<Stage>().NodeCount();
  for (int level = 0; level < 5; ++level) {
    const BallMaze maze = BuildBallMaze(Scene(), static_cast<std::uint64_t>(level), 30);
    RunFrames(3);
    EXPECT_EQ(maze.balls.front()->Require<Body>().World(), &maze.physics);
    maze.root.Destroy();
    Scene().Find("background")->Destroy();
    RunFrames();
  }
  EXPECT_EQ(Slot<Stage>().NodeCount(), nodes);
}

}  // namespace
}  // namespace zen
