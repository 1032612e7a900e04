#include "games/levelpack/kit/ui_line.h"

#include <vector>

#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

using testing::ElementsAre;
using Points = std::vector<Vec2>;

class UILineTest : public KitSceneTest {
 protected:
  UILine& Line(const Points& points, float thickness = 2, int roundness = 4) {
    auto& line = Scene().AddChild("border").Add<UILine>();
    line.SetThickness(thickness);
    line.SetLineRoundness(roundness);
    line.SetPoints(points);
    return line;
  }

  static std::vector<Vec2> Positions(const Mesh& mesh, std::size_t from, std::size_t count) {
    std::vector<Vec2> positions;
    for (std::size_t i = from; i < from + count; ++i) {
      const Vec2 p = mesh.vertices.at(i).position;
      positions.emplace_back(std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000);
    }
    return positions;
  }
};

TEST_F(UILineTest, ASegmentIsAQuadBetweenTwoHalfDiscs) {
  const Mesh& mesh = Line({{0, 0}, {10, 0}}).GetMesh();
  ASSERT_EQ(mesh.vertices.size(), 28u);
  EXPECT_EQ(mesh.indices.size(), 3u * (4 + 2 + 4));
  // The start cap bulges towards -x, from (0, -2) through (-2, 0) to (0, 2).
  const auto cap = Positions(mesh, 0, 12);
  EXPECT_EQ(cap[0], Vec2(0, -2));
  EXPECT_EQ(cap[4], Vec2(-2, 0));
  EXPECT_EQ(cap[10], Vec2(0, 2));
  EXPECT_THAT(Positions(mesh, 12, 4), ElementsAre(Vec2(0, 2), Vec2(10, 2), Vec2(10, -2), Vec2(0, -2)));
  EXPECT_THAT(std::vector(mesh.indices.begin() + 12, mesh.indices.begin() + 18), ElementsAre(12, 13, 14, 14, 15, 12));
  // The end cap bulges towards +x.
  for (std::size_t i = 16; i < 28; ++i) EXPECT_GE(mesh.vertices[i].position.x, 10 - 1e-5);
  EXPECT_EQ(mesh.vertices[3].color, kWhite);
}

TEST_F(UILineTest, ATurnIsFilledOnItsOuterSide) {
  const struct {
    Points points;
    Vec2 last, first;
  } turns[] = {
      // Left: between the first segment's (10, -2) and the second's (12, 0).
      {{{0, 0}, {10, 0}, {10, 10}}, {10, -2}, {12, 0}},
      // Right: between the two segments' minus corners.
      {{{0, 0}, {10, 0}, {10, -10}}, {10, 2}, {12, 0}},
  };
  for (const auto& [points, last, first] : turns) {
    const Mesh& mesh = Line(points).GetMesh();
    // Start cap, two quads, the joint's fan, end cap.
    ASSERT_EQ(mesh.vertices.size(), 12u + 4 + 4 + 12 + 12);
    const auto joint = Positions(mesh, 20, 12);
    EXPECT_EQ(joint.front(), first);
    EXPECT_EQ(joint[joint.size() - 2], last);
    for (std::size_t i = 2; i < joint.size(); i += 3) EXPECT_EQ(joint[i], Vec2(10, 0));
  }
}

TEST_F(UILineTest, PointsAndRoundnessDecideWhatIsDrawn) {
  EXPECT_TRUE(Line({{3, 3}}).GetMesh().vertices.empty());
  EXPECT_TRUE(Line({}).GetMesh().vertices.empty());

  UILine& repeated = Line({{0, 0}, {0, 0}, {5, 5}});
  EXPECT_EQ(repeated.LinePoints().size(), 2u);
  // Straight on adds no joint; without roundness only the quads are drawn.
  EXPECT_EQ(Line({{0, 0}, {5, 0}, {10, 0}}).GetMesh().vertices.size(), 12u + 8 + 12);
  EXPECT_EQ(Line({{0, 0}, {10, 0}, {10, 10}}, 2, 0).GetMesh().vertices.size(), 8u);

  // A reversal's joint spans 180 degrees and collapses onto the joint.
  const Mesh& back = Line({{0, 0}, {10, 0}, {0, 0}}).GetMesh();
  ASSERT_EQ(back.vertices.size(), 12u + 8 + 12 + 12);
  for (const Vec2 p : Positions(back, 20, 12)) EXPECT_NEAR(std::abs(p.x - 10) + std::abs(p.y), 0, 1e-3);

  // Points set directly: two alike at the start give a cap without a direction.
  UILine& direct = Line({});
  direct.LinePoints() = {{1, 1}, {1, 1}, {6, 1}};
  direct.LinePointsUpdated();
  const Mesh& collapsed = direct.GetMesh();
  for (const Vec2 p : Positions(collapsed, 0, 12)) EXPECT_EQ(p, Vec2(1, 1));

  // A change of thickness builds again.
  UILine& line = Line({{0, 0}, {10, 0}});
  line.SetThickness(5);
  EXPECT_THAT(Positions(line.GetMesh(), 12, 1), ElementsAre(Vec2(0, 5)));
}

}  // namespace
}  // namespace zen::levelpack
