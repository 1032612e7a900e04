/*
 * Builds a physics scene under the given node: a camera and a sun, a closed frame between two
 * invisible panes, a staggered board of pegs, and balls stacked above it. Solid places a node, and
 * Wall adds a body and, if wanted, a look. The returned struct refers to the nodes it built, so it
 * must not be used after they are gone.
 */
#include "support/world/ball_maze.h"

#include "engine/canvas/box.h"
#include "engine/core/random.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/meshes.h"

namespace zen {
namespace {

// 300 pegs in 20 rows make 15 a row. The division drops a remainder, so kPegs must stay a multiple
// of kRows for the board to have that many.
constexpr int kRows = 20, kPegsInRow = BallMaze::kPegs / kRows;
constexpr float kSpacing = 0.8f, kPegHalf = 0.1f, kHalfDepth = 0.5f, kBallRadius = 0.18f;

constexpr Material kPeg{Color::Hex(0x0B7A75), 0.15f};
constexpr Material kFrame{Color::Hex(0xFFFFFF), 0.1f};
constexpr Material kBack{Color::Hex(0xFFFFFF), 0};
constexpr Color kBalls[] = {Color::Hex(0xFFD166), Color::Hex(0xC23F0B), Color::Hex(0x7B35B0), Color::Hex(0x3A4FD0)};

Node& Solid(Node& parent, std::string name, Vec3 position, Vec3 euler = Vec3{0}) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Transform>(position, euler);
  return node;
}

// With a null look the wall stops bodies but is not drawn, which is how the panes stay invisible.
void Wall(Node& parent, Vec3 position, Vec3 half, const Material* look) {
  Node& wall = Solid(parent, "wall", position);
  wall.Add<Body>().AddBox(half);
  if (look) wall.Add<MeshRenderer>(BoxMesh(half), *look);
}

}  // namespace

BallMaze BuildBallMaze(Node& parent, std::uint64_t seed, int balls) {
  Node& background = parent.AddChild("background");
  background.Stretch();
  background.Add<Box>(Color::Hex(0xF6F2EA));

  Node& root = Solid(parent, "maze", Vec3{0});
  auto& physics = root.Add<PhysicsWorld>();
  Node& eye = Solid(root, "camera", {2.5f, 5, -33}, {6.9f, -4.3f, 0});
  auto& camera = eye.Add<Camera>(42);
  Solid(root, "sun", Vec3{0}, {50, 30, 0}).Add<DirectionalLight>();
  BallMaze maze{root, physics, camera, {}, {}};

  Solid(root, "back", {0, 2, kHalfDepth + 0.1f}).Add<MeshRenderer>(PlateMesh({7, 12}), kBack);
  // The inner faces of the panes lie at z = -0.5 and 0.5 (0.75 less the half thickness of 0.25),
  // flush with the ends of the pegs.
  Wall(root, {0, 0, -kHalfDepth - 0.25f}, {7, 15, 0.25f}, nullptr);
  Wall(root, {0, 0, kHalfDepth + 0.25f}, {7, 15, 0.25f}, nullptr);
  Wall(root, {0, -8.5f, 0}, {6.5f, 0.3f, kHalfDepth}, &kFrame);
  for (const float side : {-1.0f, 1.0f}) Wall(root, {side * 6.3f, 2.5f, 0}, {0.2f, 11.3f, kHalfDepth}, &kFrame);

  // Each peg draws its tilt first and its length second. Another order, or a further draw in
  // between, would change the board that a seed gives.
  Random random(seed);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kPegsInRow; ++column) {
      // Odd rows move right by half a spacing: column 0 stands at -5.6 in row 0 and at -5.2 in row
      // 1.
      const float x = -5.6f + kSpacing * static_cast<float>(column) + (row % 2 ? kSpacing / 2 : 0);
      const float y = 8 - kSpacing * static_cast<float>(row);
      Node& peg = Solid(root, "peg", {x, y, 0}, {0, 0, 45 + random.Range(-20.0f, 20.0f)});
      const Vec3 half{kPegHalf, kPegHalf * random.Range(1.0f, 1.6f), kHalfDepth};
      peg.Add<Body>().AddBox(half);
      peg.Add<MeshRenderer>(BoxMesh(half), kPeg);
      maze.pegs.push_back(&peg);
    }
  }

  const auto ball = SphereMesh(kBallRadius, 10);
  for (int index = 0; index < balls; ++index) {
    // Layers of 22 balls: ball 23 is second in the second layer, at x = -4.9, y = 9.65, z = 0.2.
    // Steps of 0.5 and 0.45 exceed the diameter of 0.36, so no two balls overlap at the start.
    const Vec3 place{-5.4f + 0.5f * static_cast<float>(index % 22), 9.2f + 0.45f * static_cast<float>(index / 22),
                     (index % 2 ? 0.2f : -0.2f)};
    Node& node = Solid(root, "ball", place);
    node.Add<Body>(Motion::Dynamic).AddSphere(kBallRadius).SetBounciness(0.3f);
    node.Add<MeshRenderer>(ball, Material{kBalls[index % std::size(kBalls)], 0.6f});
    maze.balls.push_back(&node);
  }
  return maze;
}

}  // namespace zen
