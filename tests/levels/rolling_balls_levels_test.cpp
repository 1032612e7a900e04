#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world/transform.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "games/levelpack/rolling_balls/level_objects.h"
#include "games/levelpack/rolling_balls/look.h"
#include "games/levelpack/rolling_balls/rules/level_data.h"
#include "support/app/at_length.h"
#include "support/engine/engine_test.h"

// Every shipped level is played in the physics as the game builds it: the first levels' 15 balls and the most, 150, in
// each of its objects in turn, on the widest screen and the tallest, turned as a player might keep turning until all
// are out.
namespace zen {
namespace {

using rolling_balls::kBallDiameter;
using rolling_balls::kMazeSizes;
using rolling_balls::LevelInfo;
using rolling_balls::WallOutline;

constexpr int kShippedLevels = 36;
/// Played in every run, each by one of the turnings in turn and with the most balls: a square, a triangle and a circle,
/// each the only object of its level. A level takes up to half a minute under the sanitizers, so the others are played
/// at length.
constexpr std::array kSampled{0, 1, 2};
/// The most balls, which the walls are deepest for, and the first levels' few, in the shallowest slab.
constexpr int kBalls = 150;
constexpr int kFewestBalls = rolling_balls::BallRules{}.startingBalls;
/// The container's scale moves the exit triggers, but does not size them: on a tall screen they stand nearer the maze.
const float kWideScale = rolling_balls::ContainerScale(1), kTallScale = rolling_balls::ContainerScale(0);
/// Two minutes of play an object at most, in frames of the virtual clock.
constexpr int kMostFrames = 120 * 60;

/// How far the point lies inside the convex outline: negative outside it, by its distance from the nearest side.
float Depth(const WallOutline& outline, Vec2 point) {
  float sign = 0, depth = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % 4], edge = b - a;
    const float cross = edge.x * (point.y - a.y) - edge.y * (point.x - a.x);
    if (sign == 0 && std::abs(cross) > 1e-6f) sign = cross > 0 ? 1.0f : -1.0f;
  }
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % 4], edge = b - a;
    const float length = glm::length(edge);
    if (length < 1e-6f) continue;
    depth = std::min(depth, sign * (edge.x * (point.y - a.y) - edge.y * (point.x - a.x)) / length);
  }
  if (depth >= 0) return depth;
  // Outside: as far as the nearest point of the outline.
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = outline[i], edge = outline[(i + 1) % 4] - a;
    const float along = std::clamp(glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(point - (a + along * edge)));
  }
  return -nearest;
}

/// The ball counts that a game reaches: from the first levels' to the most, as the levels wrap and balls are added.
std::vector<int> BallCounts() {
  const rolling_balls::BallRules rules;
  std::vector<int> counts;
  for (int n = rules.startingBalls; n < rules.maxNumBalls; n += rules.numBallsToIncrease) counts.push_back(n);
  counts.push_back(rules.maxNumBalls);
  return counts;
}

std::vector<Vec3> Lattice(int balls) {
  const float wallLength = rolling_balls::WallLengthFor(balls);
  return rolling_balls::SpawnLattice(balls, kBallDiameter,
                                     rolling_balls::GameManager::SpawnLayers(wallLength, kBallDiameter));
}

struct Played {
  /// A count for each object and ball: how often the ball was seen to leave it.
  std::vector<std::vector<int>> out;
  std::vector<int> frames;
  int inWalls = 0;
  /// Balls that left an object before it was turned at all.
  int leftUnturned = 0;
};

/// How a maze is turned: the degrees of each frame, from its first after the balls have settled.
struct Turning {
  const char* name;
  float (*degrees)(int frame);
};

/// Turnings that a player might keep to. Rocking: a sixth of a turn a second, for ten seconds one way and five the
/// other, rocking back every two seconds, which shakes loose a ball that a corner holds. Steady60: round and round one
/// way, a sixth of a turn a second, fast enough that a ball rolls past ways out; and so the other way, and a quarter as
/// fast. Quarters: a quarter turn in a second and a rest of a little less than a third, each sixth turn the other way.
constexpr std::array kTurnings{
    Turning{"Rocking",
            [](int frame) { return ((frame / 600) % 3 == 2 ? -1.0f : 1.0f) * (frame % 120 >= 100 ? -3.0f : 1.0f); }},
    Turning{"Steady60", [](int) { return 1.0f; }},
    Turning{"Quarters",
            [](int frame) {
              const int turn = frame / 78, at = frame % 78;
              return at >= 60 ? 0.0f : (turn % 6 == 5 ? -1.5f : 1.5f);
            }},
    Turning{"Steady60Back", [](int) { return -1.0f; }},
    Turning{"Steady15", [](int) { return 0.25f; }},
};

class RollingBallsLevelsTest : public EngineTest {
 protected:
  static Played Play(const LevelInfo& level, const Turning& turning, int balls, float scale);
};

/// Plays the level's objects in turn, each in the stack that the game builds when it comes to that object: the
/// object faces the viewer in its place, the others lie flat, and the balls stand in its middle. They are let fall for
/// three seconds, and then the maze is turned, until every ball has left or time is up.
Played RollingBallsLevelsTest::Play(const LevelInfo& level, const Turning& turning, int balls, float scale) {
  const rolling_balls::LevelLook look{
      .sizes = kMazeSizes, .wallLength = rolling_balls::WallLengthFor(balls), .scale = scale};
  Played played;
  played.out.assign(static_cast<std::size_t>(level.ObjectCount()), std::vector<int>(balls, 0));
  const std::vector<Vec3> lattice = Lattice(balls);

  for (int obj = 0; obj < level.ObjectCount(); ++obj) {
    Node& root = Scene().AddChild("play");
    root.Add<Transform>();
    auto& physics = root.Add<PhysicsWorld>();
    // The stack as the transition to this object leaves it.
    const auto built = rolling_balls::CreateLevelObjects(root, level, obj, look, [&](rolling_balls::Sphere& ball) {
      ++played.out[static_cast<std::size_t>(ball.LevelObjIndex)][static_cast<std::size_t>(ball.Index)];
      ball.GetNode().SetActive(false);
    });
    Node& main = *built.objects[obj].mainLevelObject;
    physics.SetFrame(&main);
    std::vector<Node*> spheres;
    for (int n = 0; n < balls; ++n) {
      Node& ball = main.AddChild("ball");
      ball.Add<Transform>(lattice[n], Vec3{0}, Vec3{kBallDiameter});
      ball.Add<Body>(Motion::Dynamic).AddSphere(0.5f);
      auto& sphere = ball.Add<rolling_balls::Sphere>();
      sphere.Index = n;
      sphere.LevelObjIndex = obj;
      sphere.ResetObj();
      spheres.push_back(&ball);
    }
    // Left alone, the balls come to rest in the middle: a maze is played by turning it.
    RunFor(Seconds(3));
    played.leftUnturned +=
        static_cast<int>(std::ranges::count_if(spheres, [](const Node* ball) { return !ball->IsActive(); }));

    const std::vector<WallOutline> walls = rolling_balls::LayOutWalls(level.LevelDatas[obj], look.sizes).pieces;
    const Node& wallNode = *built.objects[obj].walls;
    const auto stillIn = [&] {
      return std::ranges::count_if(spheres, [](const Node* ball) { return ball->IsActive(); });
    };
    int frames = 0;
    for (; stillIn() > 0 && frames < kMostFrames; ++frames) {
      rolling_balls::TurnMaze(main, turning.degrees(frames));
      RunFrames(1);
      if (frames % 6 != 0) continue;
      const glm::mat4 toMaze = glm::inverse(wallNode.Require<Transform>().WorldMatrix());
      for (const Node* ball : spheres) {
        if (!ball->IsActive()) continue;
        const Vec3 place = Vec3(toMaze * glm::vec4(ball->Require<Transform>().WorldPosition(), 1));
        // A ball whose middle is within a wall, or beyond the plates, has passed where it may not.
        bool through = std::abs(place.z) > look.wallLength;
        for (const WallOutline& wall : walls) through = through || Depth(wall, Vec2(place)) > 0.02f;
        played.inWalls += through;
      }
    }
    played.frames.push_back(frames);
    for (const Node* ball : spheres) {
      if (!ball->IsActive()) continue;
      const Vec3 place = Vec3(glm::inverse(wallNode.Require<Transform>().WorldMatrix()) *
                              glm::vec4(ball->Require<Transform>().WorldPosition(), 1));
      std::printf("A ball is still in object %d, at %.2f, %.2f, %.2f in the maze\n", obj + 1, place.x, place.y,
                  place.z);
      break;
    }
    root.Destroy();
    RunFrames(1);
  }
  return played;
}

TEST_F(RollingBallsLevelsTest, TheBallsOfEveryCountSpawnClearOfTheWallsOfEveryShippedObject) {
  const float radius = kBallDiameter / 2;
  for (const LevelInfo& level : rolling_balls::ReadShippedLevels()) {
    for (const auto& data : level.LevelDatas) {
      const rolling_balls::WallLayout layout = rolling_balls::LayOutWalls(data, kMazeSizes);
      // Only the walls near the middle can reach a ball: the lattice keeps within 2.5 of it.
      std::vector<WallOutline> near;
      std::ranges::copy_if(layout.pieces, std::back_inserter(near),
                           [&](const WallOutline& wall) { return -Depth(wall, -layout.offset) < 2.5f; });
      for (const int count : BallCounts()) {
        const float wallLength = rolling_balls::WallLengthFor(count);
        float nearest = std::numeric_limits<float>::max(), deepest = 0;
        // The layers stand one behind the other: each place across is looked at once.
        std::set<std::pair<float, float>> across;
        for (const Vec3 ball : Lattice(count)) {
          deepest = std::max(deepest, std::abs(ball.z) + radius);
          if (!across.emplace(ball.x, ball.y).second) continue;
          ASSERT_LT(glm::length(Vec2(ball)), 2.5f - radius);
          // The walls stand at the layout's offset in the object that the balls spawn in.
          const Vec2 place = Vec2(ball) - layout.offset;
          for (const WallOutline& wall : near) nearest = std::min(nearest, -Depth(wall, place));
        }
        EXPECT_GE(nearest - radius, 0.05f) << data.Name() << " with " << count << " balls";
        EXPECT_LE(deepest, wallLength + 1e-4f) << data.Name() << " with " << count << " balls";
      }
    }
  }
}

/// The places of a ball's middle in a maze's plane, on a fine grid: how far each lies from the nearest wall, up to a
/// third of a unit.
class Clearances {
 public:
  static constexpr float kCell = 0.02f, kFar = 0.3f;

  explicit Clearances(const std::vector<WallOutline>& walls) {
    Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (const WallOutline& wall : walls) {
      for (const Vec2 corner : wall) low = glm::min(low, corner), high = glm::max(high, corner);
    }
    origin_ = low - Vec2{2 * kFar};
    size_ = static_cast<int>(std::ceil(std::max(high.x - low.x, high.y - low.y) / kCell + 4 * kFar / kCell));
    clearance_.assign(static_cast<std::size_t>(size_ * size_), kFar);
    for (const WallOutline& wall : walls) {
      Vec2 from{std::numeric_limits<float>::max()}, to{-std::numeric_limits<float>::max()};
      for (const Vec2 corner : wall) from = glm::min(from, corner), to = glm::max(to, corner);
      const auto [x0, y0] = CellOf(from - Vec2{kFar});
      const auto [x1, y1] = CellOf(to + Vec2{kFar});
      for (int y = std::max(y0, 0); y <= std::min(y1, size_ - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, size_ - 1); ++x) {
          float& clearance = clearance_[static_cast<std::size_t>(y * size_ + x)];
          clearance = std::min(clearance, std::max(-Depth(wall, PlaceOf(x, y)), 0.0f));
        }
      }
    }
  }

  /// The cells that a ball whose middle keeps `clearance` from every wall reaches from `start`, numbered by the
  /// stretch of such cells that they lie in; 0 for the stretch that reaches the grid's edge, the outside; -1 for
  /// cells too near a wall.
  std::vector<int> Stretches(float clearance) const {
    std::vector<int> stretch(clearance_.size(), -2);
    int next = 1;
    std::vector<int> queue;
    for (std::size_t first = 0; first < clearance_.size(); ++first) {
      if (stretch[first] != -2) continue;
      if (clearance_[first] < clearance) {
        stretch[first] = -1;
        continue;
      }
      queue.assign(1, static_cast<int>(first));
      stretch[first] = next;
      bool outside = false;
      for (std::size_t at = 0; at < queue.size(); ++at) {
        const int x = queue[at] % size_, y = queue[at] / size_;
        outside = outside || x == 0 || y == 0 || x == size_ - 1 || y == size_ - 1;
        for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_) continue;
          const auto index = static_cast<std::size_t>(ny * size_ + nx);
          if (stretch[index] != -2 || clearance_[index] < clearance) continue;
          stretch[index] = next;
          queue.push_back(static_cast<int>(index));
        }
      }
      if (outside) {
        for (const int index : queue) stretch[static_cast<std::size_t>(index)] = 0;
      } else {
        ++next;
      }
    }
    return stretch;
  }

  std::pair<int, int> CellOf(Vec2 place) const {
    const Vec2 cell = (place - origin_) / kCell;
    return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
  }
  Vec2 PlaceOf(int x, int y) const {
    return origin_ + Vec2{(static_cast<float>(x) + 0.5f) * kCell, (static_cast<float>(y) + 0.5f) * kCell};
  }
  int Size() const { return size_; }

 private:
  Vec2 origin_{0};
  int size_ = 0;
  std::vector<float> clearance_;
};

// A ball pressed by the others may squeeze a little past a narrow place, and one alone must then find a way out as
// wide as itself and a margin: every place that a ball can be pushed to lies in a stretch of the maze that opens to
// the outside by a way at least a tenth wider than the ball.
TEST_F(RollingBallsLevelsTest, EveryPlaceABallCanBePushedToHasAWayOutWiderThanTheBall) {
  if (!IsAtLength()) GTEST_SKIP() << "a few minutes under the sanitizers: scripts/test --long";
  const float radius = kBallDiameter / 2;
  for (const LevelInfo& level : rolling_balls::ReadShippedLevels()) {
    for (const auto& data : level.LevelDatas) {
      const rolling_balls::WallLayout layout = rolling_balls::LayOutWalls(data, kMazeSizes);
      const Clearances clearances(layout.pieces);
      const std::vector<int> squeezed = clearances.Stretches(radius * 0.8f);
      const std::vector<int> wide = clearances.Stretches(radius * 1.1f);
      const auto [sx, sy] = clearances.CellOf(-layout.offset);
      const int spawned = squeezed[static_cast<std::size_t>(sy * clearances.Size() + sx)];
      ASSERT_GE(spawned, 0) << data.Name();
      int pockets = 0;
      for (int index = 0; index < clearances.Size() * clearances.Size(); ++index) {
        const auto cell = static_cast<std::size_t>(index);
        if (squeezed[cell] != spawned || wide[cell] <= 0) continue;
        if (pockets++ == 0) {
          const Vec2 place = clearances.PlaceOf(index % clearances.Size(), index / clearances.Size());
          ADD_FAILURE() << data.Name() << ": a ball at " << place.x << ", " << place.y << " has no way out";
        }
      }
    }
  }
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

/// Each level is played by each turning, with each count of balls and at each scale, in a test of its own, so that they
/// run side by side.
class RollingBallsLevelTest : public RollingBallsLevelsTest,
                              public ::testing::WithParamInterface<std::tuple<int, Turning, int, float>> {};

TEST_P(RollingBallsLevelTest, EveryBallLeavesEachObjectWithinItsTimeAndNonePassesAWall) {
  const auto [index, turning, balls, scale] = GetParam();
  const auto at = std::ranges::find(kSampled, index) - kSampled.begin();
  const bool sampled =
      at < std::ssize(kSampled) && balls == kBalls && scale == kWideScale &&
      std::string_view(turning.name) == kTurnings[static_cast<std::size_t>(at) % kTurnings.size()].name;
  if (!IsAtLength() && !sampled) {
    GTEST_SKIP() << "played at length: scripts/test --long";
  }
  const std::vector<LevelInfo> levels = rolling_balls::ReadShippedLevels();
  ASSERT_LT(index, static_cast<int>(levels.size()));
  const LevelInfo& level = levels[index];
  const Played played = Play(level, turning, balls, scale);
  EXPECT_EQ(played.inWalls, 0);
  EXPECT_EQ(played.leftUnturned, 0);
  for (int obj = 0; obj < level.ObjectCount(); ++obj) {
    // Each ball left each object once: none stayed behind, none was counted twice, none went missing on the way.
    EXPECT_EQ(played.out[obj], std::vector<int>(balls, 1)) << "object " << obj + 1;
    std::printf("Object %d was empty after %.1f s\n", obj + 1, static_cast<double>(played.frames[obj]) / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RollingBallsLevelTest,
                         ::testing::Combine(::testing::Range(0, kShippedLevels), ::testing::ValuesIn(kTurnings),
                                            ::testing::Values(kBalls, kFewestBalls),
                                            ::testing::Values(kWideScale, kTallScale)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param) + 1) + std::get<1>(info.param).name +
                                  "With" + std::to_string(std::get<2>(info.param)) +
                                  (std::get<3>(info.param) == kWideScale ? "Wide" : "Tall");
                         });

}  // namespace
}  // namespace zen
