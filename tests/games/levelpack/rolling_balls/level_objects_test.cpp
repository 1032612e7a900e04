/*
 * Builds levels under a play node that carries the physics world, then runs real frames and reads
 * what became of balls, triggers and a wall piece. Balls are hung under an object's main node, and
 * a ball that leaves is reported through the callback given to CreateLevelObjects, which appends
 * its index to a list shared by the whole test. That list keeps the order of the reports, so the
 * tests sort it before comparing, and clear it before a level is built again.
 */
#include "games/levelpack/rolling_balls/level_objects.h"

#include <gtest/gtest.h>

#include "engine/canvas/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/world/camera.h"
#include "engine/world/meshes.h"
#include "engine/world/transform.h"
#include "support/engine/engine_test.h"

namespace zen::rolling_balls {
namespace {

class RollingLevelObjectsTest : public EngineTest {
 protected:
  Node& root_ = []() -> Node& {
    Node& root = Scene().AddChild("play");
    root.Add<Transform>();
    root.Add<PhysicsWorld>();
    return root;
  }();
  // One level of two objects: object 0 is a circle with four radial walls, object 1 a square grid.
  std::vector<LevelInfo> levels_ =
      MakeLevelInfos({{[] { return std::string(R"({"levelType": 0, "numInnerRings": 0, "numStraightWalls": 4})"); },
                       [] { return std::string(R"({"levelType": 1, "gridMiddleSize": 1, "gridOuterSize": 1})"); }}});
  std::vector<int> out_;

  // The callback records Index and not LevelObjIndex, so the balls of one test need different
  // indices to be told apart.
  BuiltLevel Build(int active, float scale = 1) {
    return CreateLevelObjects(root_, levels_[0], active, {.scale = scale},
                              [this](Sphere& ball) { out_.push_back(ball.Index); });
  }

  // The place is local to the parent. A radius of 0.5 under a scale of 0.2 makes a ball of radius
  // 0.1 in the object's units.
  Sphere& Ball(Node& parent, Vec3 place, int objIndex, int index) {
    Node& node = parent.AddChild("ball");
    node.Add<Transform>(place, Vec3{0}, Vec3{0.2f});
    node.Add<Body>(Motion::Dynamic).AddSphere(0.5f);
    auto& ball = node.Add<Sphere>();
    ball.LevelObjIndex = objIndex;
    ball.Index = index;
    ball.ResetObj();
    return ball;
  }
};

TEST_F(RollingLevelObjectsTest, ObjectsStackDownwardTheActiveOneFacingTheViewer) {
  const BuiltLevel level = Build(1, 0.8f);
  ASSERT_EQ(level.objects.size(), 2u);
  // The container rises by 15 to bring object 1, which hangs at -15, to the origin: 15 - 15 = 0.
  EXPECT_EQ(level.container->Require<Transform>().Position(), (Vec3{0, 15, 0}));
  EXPECT_EQ(level.objects[1].levelContainer->Require<Transform>().Position(), (Vec3{0, -15, 0}));
  EXPECT_EQ(level.objects[1].levelContainer->Require<Transform>().Scale(), Vec3{0.8f});
  EXPECT_EQ(level.objects[0].mainLevelObject->Require<Transform>().Euler(), (Vec3{90, 0, 0}));
  EXPECT_EQ(level.objects[1].mainLevelObject->Require<Transform>().Euler(), Vec3{0});
  // Six triggers around each object, which keep their size under its scale.
  const auto triggers = level.objects[0].levelContainer->GetAllInChildren<OutsideCollider>();
  ASSERT_EQ(triggers.size(), 6u);
  // 1 / 0.8 is 1.25, which the container's 0.8 multiplies back to 1.
  EXPECT_FLOAT_EQ(triggers[0]->GetNode().Require<Transform>().Scale().x, 1 / 0.8f);
  EXPECT_EQ(triggers[0]->GetNode().Require<Transform>().Position(), (Vec3{-7.5f, 0, 0}));
}

TEST_F(RollingLevelObjectsTest, ABallRestsOnAWallAndLeavesOnlyThroughItsOwnObjectsTriggers) {
  const BuiltLevel level = Build(0);
  Node& main = *level.objects[0].mainLevelObject;
  // Inside the inner ring, it falls onto it and stays.
  Sphere& kept = Ball(main, {0, 0, 0}, 0, 0);
  RunFrames(120);
  // The inner ring's inside lies 0.75 from the centre, so a ball of radius 0.1 comes to rest with
  // its centre at -0.65.
  EXPECT_NEAR(kept.GetNode().Require<Transform>().WorldPosition().y, -0.75f + 0.1f, 0.02f);
  // Dropped beyond the outer ring, a ball of this object and one of the next fall out through the triggers.
  Ball(main, {6.6f, 0, 0}, 0, 1);
  // It hangs under object 0 but carries object index 1, so object 0's triggers have to let it pass
  // unreported.
  Ball(main, {6.6f, 0.5f, 0}, 1, 2);
  RunFrames(120);
  // The objects' triggers overlap where they meet: each ball is reported once, by its own object's.
  std::ranges::sort(out_);
  EXPECT_EQ(out_, (std::vector<int>{1, 2}));
}

TEST_F(RollingLevelObjectsTest, TheBallsOfAnObjectWithoutWallsFallOutOfIt) {
  for (const char* file : {R"({"levelType": 5})", R"({"levelType": 0, "numInnerRings": -1})"}) {
    // The lambda copies the pointer to a string literal, so the text can still be read after this
    // statement, whenever the level first asks for it.
    levels_ = MakeLevelInfos({{[file] { return std::string(file); }}});
    out_.clear();
    const BuiltLevel level = Build(0);
    Node& main = *level.objects[0].mainLevelObject;
    Ball(main, {0.3f, 0.2f, 0.1f}, 0, 0);
    Ball(main, {-0.5f, 0.6f, -0.1f}, 0, 1);
    RunFrames(120);
    std::ranges::sort(out_);
    EXPECT_EQ(out_, (std::vector<int>{0, 1})) << file;
    // Without this, the walls, triggers and balls of the first pass would still be in the physics
    // world during the second.
    level.container->Destroy();
  }
}

TEST_F(RollingLevelObjectsTest, AResetBallEndsItsFlightWithoutItsCallback) {
  const BuiltLevel level = Build(0);
  Sphere& ball = Ball(*level.objects[0].mainLevelObject, {0, 0, 0}, 0, 0);
  // It leaves falling, and keeps that speed through its flight.
  RunFrames(10);
  // A ball that was at rest anyway would prove nothing about ResetObj clearing the speed.
  ASSERT_LT(ball.GetNode().Require<Body>().Velocity().y, -1);
  int finished = 0;
  ball.AnimateTo({0, -15, 0}, [&finished] { ++finished; }, root_);
  // Twenty frames end within the flight; the second flight below is over after fifty.
  RunFrames(20);
  EXPECT_TRUE(ball.IsAnimating());
  EXPECT_EQ(ball.GetNode().Require<Body>().World(), nullptr) << "it collides with nothing in flight";
  ball.ResetObj();
  EXPECT_FALSE(ball.IsAnimating());
  EXPECT_EQ(ball.GetNode().Require<Body>().GetMotion(), Motion::Dynamic);
  EXPECT_NE(ball.GetNode().Require<Body>().World(), nullptr);
  EXPECT_EQ(ball.GetNode().Require<Body>().Velocity(), Vec3{0}) << "it starts again at rest";
  // Sixty frames outlast a whole flight, so a callback that was merely delayed would show up here.
  RunFrames(60);
  EXPECT_EQ(finished, 0);

  ball.AnimateTo({0, -15, 0}, [&finished] { ++finished; }, root_);
  RunFrames(50);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ball.GetNode().Require<Transform>().WorldPosition(), (Vec3{0, -15, 0}));
}

TEST_F(RollingLevelObjectsTest, AWallPieceSaysWhenThePointerComesOverItStaysAndLeaves) {
  Node& eye = Scene().AddChild("camera");
  eye.Add<Transform>(Vec3{0, 0, -10});
  const Camera& camera = eye.Add<Camera>(40);
  Node& node = root_.AddChild("wall-piece");
  node.Add<Transform>();
  node.Add<Body>(Motion::Static).AddBox({1, 1, 1});
  node.Add<MeshRenderer>(BoxMesh({2, 2, 2}));
  auto& piece = node.Add<WallPiece>();
  std::vector<std::string> heard;
  piece.OnMouseEnterPiece = [&heard](WallPiece&) { heard.emplace_back("enter"); };
  piece.OnMouseOverPiece = [&heard](WallPiece&) { heard.emplace_back("over"); };
  piece.OnMouseExitPiece = [&heard](WallPiece&) { heard.emplace_back("exit"); };
  RunFrames(1);

  Input& input = Slot<Input>();
  // Both points lie in front of the camera at z -10, so the projection has a value to dereference.
  const Vec2 beside = *camera.WorldToScreen({3, 0, 0}), onIt = *camera.WorldToScreen({0.5f, 0.5f, 0});
  // One frame per pixel: beside gives nothing, the first frame on the piece gives "enter" alone,
  // the next two give "over", the first beside again gives "exit" and the last gives nothing.
  for (const Vec2 pixel : {beside, onIt, onIt, onIt, beside, beside}) {
    input.PointerMove(0, pixel);
    RunFrames(1);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "over", "over", "exit"}));
  // Behind another body, it is not under the pointer.
  Node& shield = root_.AddChild("shield");
  // At z -3 it stands between the camera at -10 and the piece at 0.
  shield.Add<Transform>(Vec3{0, 0, -3});
  shield.Add<Body>(Motion::Static).AddBox({2, 2, 0.1f});
  heard.clear();
  input.PointerMove(0, onIt);
  RunFrames(2);
  EXPECT_TRUE(heard.empty());

  piece.SetMaterial(Material{kBlack});
  EXPECT_EQ(node.Require<MeshRenderer>().Material().color, kBlack);
}

}  // namespace
}  // namespace zen::rolling_balls
