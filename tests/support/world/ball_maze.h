#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"

namespace zen {

/// Balls that fall through a board of pegs between two panes of glass, seen a little from above and from the side,
/// on a background of paper. The seed tilts the pegs.
struct BallMaze {
  static constexpr int kPegs = 300;

  Node& root;
  PhysicsWorld& physics;
  Camera& camera;
  std::vector<Node*> balls, pegs;
};

BallMaze BuildBallMaze(Node& parent, std::uint64_t seed = 1, int balls = 150);

}  // namespace zen
