#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "games/levelpack/rolling_balls/rules/level_data.h"

namespace zen::rolling_balls {

/// The sizes of the mazes, as the game manager holds them.
struct MazeSizes {
  /// Half the thickness of every wall.
  float wallThickness = 0.25f;
  /// The radii of the outermost and the innermost ring.
  float circleLevelSize = 6, circleInnerSize = 1;
  /// Straight pieces to a ring's section.
  float circleSmoothness = 10;
  /// Half the width of the square grid, and half the side of the triangle.
  float squareLevelSize = 5, triangleLevelSize = 5;
};

/// One wall piece in the maze's plane: its four corners in order around it. It stands from -wl to +wl in depth.
using WallOutline = std::array<Vec2, 4>;

/// The walls of one level object, in its own plane.
struct WallLayout {
  std::vector<WallOutline> pieces;
  /// Where the walls stand in the turning object, so that the object turns about the maze's middle.
  Vec2 offset{0};
  /// How far from the middle the exit triggers stand, less half a unit.
  float outsideColliderSize = 0;
};

/// The unit vector of the up direction turned by `degrees` about +z: (-sin, cos).
Vec2 Dir(float degrees);

/// The walls that stand after the removals. An object of another type than the three has none.
WallLayout LayOutWalls(const LevelData& level, const MazeSizes& sizes);

/// Half the depth of the walls for a level of so many balls a object: deeper as there are more.
float WallLengthFor(int numBallsTotal);
/// Where `count` balls of diameter `diameter` spawn in the middle of a level object, in its own units: touching, in
/// `layers` layers from the front (at least one), each a square of rows filled from the bottom. Empty for no balls or
/// no diameter.
std::vector<Vec3> SpawnLattice(int count, float diameter, int layers);

/// The scale of the level objects on a screen of this width over height: 0.7 on a tall phone, up to 1 from 0.75.
float ContainerScale(float aspect);

}  // namespace zen::rolling_balls
