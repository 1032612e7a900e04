#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world/transform.h"
#include "games/levelpack/rolling_balls/level_objects.h"
#include "games/levelpack/rolling_balls/rules/level_data.h"
#include "support/app/at_length.h"
#include "support/engine/engine_test.h"

// Every shipped level object is played in the physics: 150 balls, turned by a simple policy until all are out.
namespace zen {
namespace {

using rolling_balls::LevelInfo;
using rolling_balls::WallOutline;

constexpr int kShippedLevels = 36;
/// Played in every run: a square, a triangle and a circle, each the only object of its level. A level takes about a
/// minute and a half under the sanitizers, so the others are played at length.
constexpr std::array kSampled{0, 1, 2};
constexpr int kBalls = 150;
constexpr float kDiameter = 0.2f;
/// Two minutes of play at most, in frames of the virtual clock.
constexpr int kMostFrames = 120 * 60;

/// Whether the point lies inside the convex outline, by more than `margin`.
bool Inside(const WallOutline& outline, Vec2 point, float margin) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % 4], edge = b - a;
    const float length = glm::length(edge);
    if (length < 1e-6f) continue;
    const float cross = (edge.x * (point.y - a.y) - edge.y * (point.x - a.x)) / length;
    if (sign == 0) sign = cross > 0 ? 1.0f : -1.0f;
    if (cross * sign < margin) return false;
  }
  return true;
}

struct Played {
  int out = 0;
  int frames = 0;
  int inWalls = 0;
};

class RollingBallsLevelsTest : public EngineTest {
 protected:
  static Played Play(const LevelInfo& level, int objIndex);
};

/// Spawns the balls as the game does, a lattice of layers in the middle, and turns the maze a sixth of a turn a
/// second, for twenty seconds one way and ten the other, until every ball has left or time is up.
Played RollingBallsLevelsTest::Play(const LevelInfo& level, int objIndex) {
  Node& root = Scene().AddChild("play");
  root.Add<Transform>();
  root.Add<PhysicsWorld>();
  const rolling_balls::LevelLook look{.wallLength = rolling_balls::WallLengthFor(kBalls)};
  Played played;
  const auto built = rolling_balls::CreateLevelObjects(root, level, objIndex, look, [&](rolling_balls::Sphere& ball) {
    ++played.out;
    ball.GetNode().SetActive(false);
  });
  Node& main = *built.objects[objIndex].mainLevelObject;
  const std::vector<WallOutline> walls = rolling_balls::LayOutWalls(level.LevelDatas[objIndex], look.sizes).pieces;

  const int layers = static_cast<int>(std::floor(2 * look.wallLength / kDiameter));
  const int perLayer = (kBalls + layers - 1) / layers, side = static_cast<int>(std::ceil(std::sqrt(perLayer)));
  const float x0 = -kDiameter * static_cast<float>(side - 1) / 2, z0 = kDiameter * static_cast<float>(layers - 1) / 2;
  std::vector<Node*> balls;
  for (int i = 0, n = 0; i < layers && n < kBalls; ++i) {
    for (int j = 0, inLayer = 0; j < side && inLayer < perLayer && n < kBalls; ++j) {
      for (int k = 0; k < side && inLayer < perLayer && n < kBalls; ++k, ++inLayer, ++n) {
        Node& ball = main.AddChild("ball");
        ball.Add<Transform>(Vec3{x0 + kDiameter * k, x0 + kDiameter * j, z0 - kDiameter * i}, Vec3{0}, Vec3{kDiameter});
        ball.Add<Body>(Motion::Dynamic).AddSphere(0.5f);
        auto& sphere = ball.Add<rolling_balls::Sphere>();
        sphere.LevelObjIndex = objIndex;
        sphere.ResetObj();
        balls.push_back(&ball);
      }
    }
  }

  const Node& wallNode = *built.objects[objIndex].walls;
  while (played.out < kBalls && played.frames < kMostFrames) {
    const float direction = (played.frames / 600) % 3 == 2 ? -1.0f : 1.0f;
    rolling_balls::TurnMaze(main, direction * 1.0f);
    RunFrames(1);
    ++played.frames;
    if (played.frames % 6 != 0) continue;
    const glm::mat4 toMaze = glm::inverse(wallNode.Require<Transform>().WorldMatrix());
    for (const Node* ball : balls) {
      if (!ball->IsActive()) continue;
      const Vec3 place = Vec3(toMaze * glm::vec4(ball->Require<Transform>().WorldPosition(), 1));
      // A ball whose middle is within a wall, or beyond the plates, has passed where it may not.
      bool through = std::abs(place.z) > look.wallLength;
      for (const WallOutline& wall : walls) through = through || Inside(wall, Vec2(place), 0.02f);
      played.inWalls += through;
    }
  }
  if (played.out < kBalls) {
    const glm::mat4 toMaze = glm::inverse(wallNode.Require<Transform>().WorldMatrix());
    for (const Node* ball : balls) {
      if (!ball->IsActive()) continue;
      const Vec3 place = Vec3(toMaze * glm::vec4(ball->Require<Transform>().WorldPosition(), 1));
      std::printf("A ball is still in, at %.2f, %.2f, %.2f in the maze\n", place.x, place.y, place.z);
      break;
    }
  }
  root.Destroy();
  RunFrames(1);
  return played;
}

TEST_F(RollingBallsLevelsTest, ThereAreThirtyLevelsOrMoreOfOneToThreeObjectsThatParse) {
  const std::vector<LevelInfo> levels = rolling_balls::ReadShippedLevels();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kShippedLevels)) << "each is played below";
  for (const LevelInfo& level : levels) {
    EXPECT_GE(level.ObjectCount(), 1);
    EXPECT_LE(level.ObjectCount(), 3);
    for (const auto& data : level.LevelDatas) EXPECT_NO_THROW(data.LevelType()) << data.Name();
  }
}

/// Each level is played in a test of its own, so that they run side by side.
class RollingBallsLevelTest : public RollingBallsLevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RollingBallsLevelTest, EveryBallLeavesEachObjectWithinItsTimeAndNonePassesAWall) {
  if (!IsAtLength() && std::ranges::find(kSampled, GetParam()) == kSampled.end()) {
    GTEST_SKIP() << "played at length: scripts/test --long";
  }
  const std::vector<LevelInfo> levels = rolling_balls::ReadShippedLevels();
  ASSERT_LT(GetParam(), static_cast<int>(levels.size()));
  const LevelInfo& level = levels[GetParam()];
  for (int obj = 0; obj < level.ObjectCount(); ++obj) {
    const Played played = Play(level, obj);
    EXPECT_EQ(played.out, kBalls) << "object " << obj + 1;
    EXPECT_EQ(played.inWalls, 0) << "object " << obj + 1;
    std::printf("Object %d was empty after %.1f s\n", obj + 1, static_cast<double>(played.frames) / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RollingBallsLevelTest, ::testing::Range(0, kShippedLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace zen
