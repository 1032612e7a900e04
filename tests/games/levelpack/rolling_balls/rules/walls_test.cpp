#include "games/levelpack/rolling_balls/rules/walls.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/engine/engine_test.h"

namespace zen::rolling_balls {
namespace {

using RollingWallsTest = EngineTest;

WallLayout Walls(const char* text) { return LayOutWalls(LevelData::FromText(text), {}); }

/// The middle of a piece.
Vec2 Middle(const WallOutline& piece) { return (piece[0] + piece[1] + piece[2] + piece[3]) / 4.0f; }

int PiecesAround(const WallLayout& layout, Vec2 point, float within = 0.01f) {
  int count = 0;
  for (const WallOutline& piece : layout.pieces) count += glm::distance(Middle(piece), point) < within;
  return count;
}

TEST_F(RollingWallsTest, ACircleHasItsRingsOfPiecesAndRadialWalls) {
  const WallLayout circle = Walls(R"({"levelType": 0, "numInnerRings": 0, "numStraightWalls": 4})");
  ASSERT_EQ(circle.pieces.size(), 2u * 40 + 4);
  EXPECT_FLOAT_EQ(circle.outsideColliderSize, 7);
  // The first radial wall points up, from the inner ring's inside to the outer ring's outside.
  const WallOutline& radial = circle.pieces[80];
  EXPECT_NEAR(radial[0].y, 0.75f, 1e-5f);
  EXPECT_NEAR(radial[1].y, 6.25f, 1e-5f);
  EXPECT_NEAR(radial[0].x, -0.25f, 1e-5f);
  EXPECT_NEAR(radial[2].x, 0.25f, 1e-5f);
  // A ring piece spans a tenth of a section between r - wt and r + wt.
  const WallOutline& first = circle.pieces[0];
  EXPECT_NEAR(glm::length(first[0]), 1.25f, 1e-5f);
  EXPECT_NEAR(glm::length(first[2]), 0.75f, 1e-5f);
  EXPECT_NEAR(glm::distance(Dir(9) * 1.25f, first[0]), 0, 1e-5f);

  // Opening a section takes its ten pieces; opening a radial wall takes one.
  const WallLayout open = Walls(
      R"({"levelType": 0, "numInnerRings": 1, "numStraightWalls": 6, "removedCircleSections": "1_0_2_5",
          "removedStraightSections": "1_3"})");
  EXPECT_EQ(open.pieces.size(), 3u * 60 - 20 + 2 * 6 - 1);
  EXPECT_TRUE(Walls(R"({"levelType": 0, "numStraightWalls": 0})").pieces.empty());
}

TEST_F(RollingWallsTest, ASquareKeepsItsChambersBoundaryAndSkipsItsInside) {
  // N = 3: every grid line stands, 4 lines of 3 each way.
  const WallLayout small = Walls(R"({"levelType": 1, "gridMiddleSize": 1, "gridOuterSize": 1})");
  EXPECT_EQ(small.pieces.size(), 24u);
  EXPECT_FLOAT_EQ(small.outsideColliderSize, 5 * std::sqrt(3.0f));
  // N = 4, cells 2.5 wide: the middle cross of the 2 by 2 chamber goes, its boundary stays.
  const WallLayout wide = Walls(R"({"levelType": 1, "gridMiddleSize": 2, "gridOuterSize": 1})");
  EXPECT_EQ(wide.pieces.size(), 40u - 4);
  EXPECT_EQ(PiecesAround(wide, {0, 1.25f}), 0) << "the vertical line between the middle columns";
  EXPECT_EQ(PiecesAround(wide, {1.25f, 0}), 0) << "the horizontal line between the middle rows";
  EXPECT_EQ(PiecesAround(wide, {-2.5f, 1.25f}), 1) << "the chamber's left side";
  // Openings: the top wall of the left column's first cell, and the right edge's bottom wall.
  const WallLayout open = Walls(
      R"({"levelType": 1, "gridMiddleSize": 2, "gridOuterSize": 1, "removedHorSections": "0_0",
          "removedVertSections": "4_3"})");
  EXPECT_EQ(open.pieces.size(), 34u);
  EXPECT_EQ(PiecesAround(open, {-3.75f, 5}), 0);
  EXPECT_EQ(PiecesAround(open, {5, -3.75f}), 0);
  EXPECT_EQ(PiecesAround(open, {5, 3.75f}), 1);
}

TEST_F(RollingWallsTest, ATriangleIsCentredAndKeepsItsMiddleOpen) {
  const WallLayout one = Walls(R"({"levelType": 2, "innerTriangleSize": 1, "numOuterTriangles": 0})");
  ASSERT_EQ(one.pieces.size(), 3u) << "one small triangle with its three sides";
  const float h = 5 * 0.8660254f;
  EXPECT_NEAR(one.offset.y, h / 3, 1e-5f);
  EXPECT_NEAR(one.outsideColliderSize, 4 * h / 3, 1e-5f);
  EXPECT_NEAR(Middle(one.pieces[2]).y, -h, 1e-5f) << "the bottom side";

  // A middle triangle of 4 rows keeps only its boundary: 4 small sides on each of its three.
  const WallLayout middle = Walls(R"({"levelType": 2, "innerTriangleSize": 4, "numOuterTriangles": 0})");
  EXPECT_EQ(middle.pieces.size(), 12u);
  // A middle of one small triangle skips nothing: 10 small triangles of T = 4 rows, 3 sides each.
  const WallLayout band = Walls(R"({"levelType": 2, "innerTriangleSize": 1, "numOuterTriangles": 1})");
  EXPECT_EQ(band.pieces.size(), 30u);
  const WallLayout open =
      Walls(R"({"levelType": 2, "innerTriangleSize": 1, "numOuterTriangles": 1, "removedBottomWalls": "0_1"})");
  EXPECT_EQ(open.pieces.size() + 1, band.pieces.size());

  EXPECT_TRUE(Walls(R"({"levelType": 5})").pieces.empty());
}

TEST_F(RollingWallsTest, WallsDeepenWithTheBallsAndObjectsScaleWithTheScreen) {
  const std::pair<int, float> depths[] = {{15, 0.6f}, {29, 0.6f}, {30, 0.7f}, {40, 0.8f}, {60, 0.9f}, {150, 1.0f}};
  for (const auto& [balls, depth] : depths) EXPECT_FLOAT_EQ(WallLengthFor(balls), depth) << balls;
  EXPECT_FLOAT_EQ(ContainerScale(0.3f), 0.7f);
  EXPECT_NEAR(ContainerScale(0.6f), 0.8438f, 1e-4f);
  EXPECT_FLOAT_EQ(ContainerScale(1.5f), 1.0f);
}

}  // namespace
}  // namespace zen::rolling_balls
