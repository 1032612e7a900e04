/*
 * Computes the flat geometry of a maze, the starting places of the balls and two size factors.
 * LayOutWalls picks the routine for the level's type; each routine walks its grid, skips the walls
 * that the removal tables open, and adds the rest to the layout as four-cornered pieces through a
 * shared Builder. The square and triangle routines also leave out the walls inside the middle
 * chamber, whatever the tables say. Angles go through Dir, so rings and radial walls share one
 * zero and one direction.
 */
#include "games/levelpack/rolling_balls/rules/walls.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace zen::rolling_balls {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

// Writes into the caller's layout by reference, so it must not outlive it.
class Builder {
 public:
  Builder(const MazeSizes& sizes, WallLayout& layout) : wt_(sizes.wallThickness), layout_(layout) {}

  // With y pointing up, the callers here all pass the corners clockwise; a new kind of wall should
  // keep that order.
  void Add(Vec2 c1, Vec2 c2, Vec2 c3, Vec2 c4) { layout_.pieces.push_back({c1, c2, c3, c4}); }

  // p1 above p2.
  void SetupSqaureVertWall(Vec2 p1, Vec2 p2) {
    // The wall runs wt past both ends, so two walls that meet at a grid point fill the corner
    // between them.
    Add({p1.x - wt_, p1.y + wt_}, {p1.x + wt_, p1.y + wt_}, {p2.x + wt_, p2.y - wt_}, {p2.x - wt_, p2.y - wt_});
  }
  // p1 left of p2.
  void SetupSqaureHorWall(Vec2 p1, Vec2 p2) {
    Add({p1.x - wt_, p1.y + wt_}, {p2.x + wt_, p2.y + wt_}, {p2.x + wt_, p2.y - wt_}, {p1.x - wt_, p1.y - wt_});
  }
  // p1 is the foot and p2 the apex. The foot is cut level and the top is cut along the other
  // side's slope.
  void SetupTriangleLeftWall(Vec2 p1, Vec2 p2, Vec2 lDir, Vec2 rDir) {
    const Vec2 a = p1 - lDir * wt_, b = p2 + lDir * wt_;
    Add(a + Vec2{-wt_, 0}, b + rDir * wt_, b - rDir * wt_, a + Vec2{wt_, 0});
  }
  void SetupTriangleRightWall(Vec2 p1, Vec2 p2, Vec2 lDir, Vec2 rDir) {
    const Vec2 a = p1 - rDir * wt_, b = p2 + rDir * wt_;
    Add(a + Vec2{-wt_, 0}, b - lDir * wt_, b + lDir * wt_, a + Vec2{wt_, 0});
  }
  void SetupTriangleBottomWall(Vec2 p1, Vec2 p2, Vec2 lDir, Vec2 rDir) {
    Add({p1.x - wt_ + lDir.x * wt_, p1.y + lDir.y * wt_}, {p2.x + wt_ + rDir.x * wt_, p2.y + rDir.y * wt_},
        {p2.x + wt_ - rDir.x * wt_, p2.y - rDir.y * wt_}, {p1.x - wt_ - lDir.x * wt_, p1.y - lDir.y * wt_});
  }

  float Thickness() const { return wt_; }

 private:
  // Half of a wall's width: pieces reach this far to either side of their line.
  float wt_;
  WallLayout& layout_;
};

void CircleRing(Builder& build, const std::vector<bool>& removed, float r, const MazeSizes& sizes) {
  const auto sections = static_cast<int>(removed.size());
  // Also keeps the division below from dividing by zero.
  if (sections == 0) return;
  const float seg = 360.0f / static_cast<float>(sections), step = seg / sizes.circleSmoothness;
  const float outer = r + build.Thickness(), inner = r - build.Thickness();
  for (int j = 0; j < sections; ++j) {
    if (removed[j]) continue;
    // Each section is a run of straight pieces. With 8 sections and a smoothness of 5, a section
    // spans 45 degrees in 5 pieces of 9, and section 1 runs from 45 to 90.
    for (int c = 1; static_cast<float>(c) < sizes.circleSmoothness + 1; ++c) {
      const float a0 = seg * static_cast<float>(j) + step * static_cast<float>(c - 1);
      const float a1 = seg * static_cast<float>(j) + step * static_cast<float>(c);
      build.Add(Dir(a1) * outer, Dir(a0) * outer, Dir(a0) * inner, Dir(a1) * inner);
    }
  }
}

void CircleStraightWalls(Builder& build, const std::vector<bool>& removed, float r1, float r2) {
  const auto count = static_cast<int>(removed.size());
  const float wt = build.Thickness();
  for (int b = 0; b < count; ++b) {
    if (removed[b]) continue;
    const Vec2 d = Dir(360.0f / static_cast<float>(count) * static_cast<float>(b)), p{-d.y, d.x};
    // r1 is the outer ring's radius and r2 the inner one's. The wall reaches the far face of both
    // rings, which leaves no gap at the joints. Wall b stands where section b begins.
    const float outer = r1 + wt, inner = r2 - wt;
    build.Add(p * wt + d * inner, p * wt + d * outer, -p * wt + d * outer, -p * wt + d * inner);
  }
}

void CircleWalls(const LevelData& level, const MazeSizes& sizes, Builder& build, WallLayout& layout) {
  const int rings = level.NumInnerRings();
  const float inner = sizes.circleInnerSize;
  // Spaces the rings evenly: from 1 to 5 with 3 inner rings the step is 1, giving radii 1, 2, 3, 4
  // and 5.
  const float e = (sizes.circleLevelSize - inner) / static_cast<float>(rings + 1);
  // The innermost ring stands outside the loop because no band lies within it; ring k closes band
  // k - 1.
  CircleRing(build, level.RemovedCircleWalls()[0], inner, sizes);
  for (int k = 1; k <= rings + 1; ++k) {
    CircleRing(build, level.RemovedCircleWalls()[k], inner + e * static_cast<float>(k), sizes);
    CircleStraightWalls(build, level.RemovedStraightWalls()[k - 1], inner + e * static_cast<float>(k),
                        inner + e * static_cast<float>(k - 1));
  }
  layout.outsideColliderSize = sizes.circleLevelSize + 1;
}

void SquareWalls(const LevelData& level, const MazeSizes& sizes, Builder& build, WallLayout& layout) {
  const int m = level.GridMiddleSize(), o = level.GridOuterSize(), n = m + 2 * o;
  // a is half the square's width. With a = 5 and 10 cells a cell is 1 wide, px runs from -5 to 5
  // and py from 5 down to -5.
  const float a = sizes.squareLevelSize, cell = n > 0 ? 2 * a / static_cast<float>(n) : 0;
  const auto px = [&](int i) { return cell * static_cast<float>(i) - a; };
  const auto py = [&](int j) { return a - cell * static_cast<float>(j); };
  const RemovalTable& vertical = level.RemovedVerticalWalls();
  const RemovalTable& horizontal = level.RemovedHorizontalWalls();
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const bool leftInChamber = o < x && x < m + o && o <= y && y < m + o;
      if (!leftInChamber && !vertical[x][y]) build.SetupSqaureVertWall({px(x), py(y)}, {px(x), py(y + 1)});
      // Each cell builds its left and top walls; only the last column and row add the far side, so
      // no wall is built twice.
      if (x == n - 1 && !vertical[x + 1][y]) build.SetupSqaureVertWall({px(x + 1), py(y)}, {px(x + 1), py(y + 1)});
      const bool topInChamber = o < y && y < m + o && o <= x && x < m + o;
      if (!topInChamber && !horizontal[x][y]) build.SetupSqaureHorWall({px(x), py(y)}, {px(x + 1), py(y)});
      if (y == n - 1 && !horizontal[x][n]) build.SetupSqaureHorWall({px(x), py(n)}, {px(x + 1), py(n)});
    }
  }
  // About 1.73 a, which lies beyond the corners at 1.41 a.
  layout.outsideColliderSize = a * std::sqrt(3.0f);
}

void TriangleWalls(const LevelData& level, const MazeSizes& sizes, Builder& build, WallLayout& layout) {
  const int inner = level.InnerTriangleSize(), u = level.NumOuterTriangles(), t = inner + 3 * u;
  // s is half the side and h half the height of an equilateral triangle, which spans y from -h to
  // h.
  const float s = sizes.triangleLevelSize, h = s * 0.8660254f, wt = build.Thickness();
  const Vec2 lDir = glm::normalize(Vec2{s, 2 * h}), rDir = glm::normalize(Vec2{-s, 2 * h});
  // The centroid lies at y = -h / 3, so this is the shift that brings it to 0; 4h / 3 is its
  // distance to a corner. Both are set even when there are no rows.
  layout.offset = {0, h / 3};
  layout.outsideColliderSize = 4 * h / 3;
  if (t < 1) return;
  const float cellW = 2 * s / static_cast<float>(t), rowH = 2 * h / static_cast<float>(t);
  for (int r = 0; r < t; ++r) {
    const float y0 = -h + rowH * static_cast<float>(r), y1 = -h + rowH * static_cast<float>(r + 1);
    const float x0 = -s - static_cast<float>(r) * cellW / 2;
    // Only the triangles that point up are visited; their edges also bound those that point down.
    // The entry index starts at r, which cancels part of x0's shift: each row begins half a cell
    // further in than the one below.
    for (int k = 0; k < t - r; ++k) {
      const int i = r + k;
      Vec2 left{x0 + cellW * static_cast<float>(i), y0}, right{x0 + cellW * static_cast<float>(i + 1), y0};
      const Vec2 apex{x0 + cellW * static_cast<float>(i) + cellW / 2, y1};
      // Above the bottom row the base corners move up the slopes by wt. The side walls lengthen by
      // the same amount, so their feet end level with the grid point instead of below it.
      if (r > 0) {
        left += lDir * wt;
        right += rDir * wt;
      }
      // With an inner size of 3 and u = 2, row 2 of 9 has its chamber at k = 2 to 4. Left edges 3
      // and 4 and right edges 2 and 3 go, while the outer two stay as its border. Bottom edges go
      // only from row 3 on, which keeps the chamber's floor.
      const bool middleRow = u <= r && r < u + inner;
      if (!(middleRow && u < k && k < t - r - u) && !level.RemovedLeftWalls()[r][i])
        build.SetupTriangleLeftWall(left, apex, lDir, rDir);
      if (!(middleRow && u <= k && k < t - r - u - 1) && !level.RemovedRightWalls()[r][i])
        build.SetupTriangleRightWall(right, apex, lDir, rDir);
      if (!(u < r && r < u + inner && u <= k && k < t - r - u) && !level.RemovedBottomWalls()[r][i])
        build.SetupTriangleBottomWall(left, right, lDir, rDir);
    }
  }
}

}  // namespace

// 0 degrees points up and angles grow counterclockwise: 90 gives (-1, 0).
Vec2 Dir(float degrees) { return {-std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)}; }

WallLayout LayOutWalls(const LevelData& level, const MazeSizes& sizes) {
  WallLayout layout;
  Builder build(sizes, layout);
  // A type outside these three matches no case and leaves the layout without pieces.
  switch (level.LevelType()) {
    case LevelData::Type::Circle:
      CircleWalls(level, sizes, build, layout);
      break;
    case LevelData::Type::Square:
      SquareWalls(level, sizes, build, layout);
      break;
    case LevelData::Type::Triangle:
      TriangleWalls(level, sizes, build, layout);
      break;
  }
  return layout;
}

float WallLengthFor(int numBallsTotal) {
  // Tested from the largest down, each limit belonging to the longer wall: 40 balls give 0.8, 39
  // give 0.7.
  if (numBallsTotal >= 80) return 1.0f;
  if (numBallsTotal >= 60) return 0.9f;
  if (numBallsTotal >= 40) return 0.8f;
  if (numBallsTotal >= 30) return 0.7f;
  return 0.6f;
}

std::vector<Vec3> SpawnLattice(int count, float diameter, int layers) {
  std::vector<Vec3> places;
  if (count <= 0 || diameter <= 0) return places;
  const float d = diameter;
  layers = std::max(layers, 1);
  // Rounded up, so the last layer takes the shortfall: 15 balls in 2 layers make 8 and 7, on a
  // side of 3 with rows of 3, 3 and 2.
  const int perLayer = (count + layers - 1) / layers;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perLayer))));
  // Centres the full square and the stack of layers on the origin; a partly filled layer keeps the
  // same grid and so sits off centre.
  const float x0 = -d * static_cast<float>(side - 1) / 2, z0 = d * static_cast<float>(layers - 1) / 2;
  places.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < layers && static_cast<int>(places.size()) < count; ++i) {
    int inLayer = 0;
    for (int j = 0; j < side && inLayer < perLayer; ++j) {
      for (int k = 0; k < side && inLayer < perLayer && static_cast<int>(places.size()) < count; ++k, ++inLayer) {
        places.push_back(
            {x0 + d * static_cast<float>(k), x0 + d * static_cast<float>(j), z0 - d * static_cast<float>(i)});
      }
    }
  }
  return places;
}

float ContainerScale(float aspect) {
  // Rises evenly from 0.7 at an aspect of about 0.462 to 1 at 0.75, and stays flat beyond either
  // end.
  const float t = std::clamp((aspect - 0.46182266f) / 0.28817734f, 0.0f, 1.0f);
  return 0.7f + 0.3f * t;
}

}  // namespace zen::rolling_balls
