/*
 * Checks that polygons and lines are drawn with smooth edges and that taps follow a polygon's
 * outline instead of its rectangle. The geometry of insets is tested by itself, without a stage.
 * The other tests place shapes on the canvas and either tap them or render a shot and read single
 * pixels, whose place is found by taking local points to world space.
 */
#include "engine/canvas/hit_shape.h"
#include "engine/canvas/line_graphic.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/polygon_graphic.h"
#include "engine/host/offscreen.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using namespace gestures;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kInk{0.13f, 0.16f, 0.23f};

class ShapesTest : public CanvasTest {
 protected:
  Bitmap Shoot() {
    DrawList list;
    list.Begin(Slot<Stage>().WindowSize(), kWhite);
    PaintStage(list);
    return Offscreen(list).Capture();
  }

  /// Of a shot, with y upward.
  static Pixel At(const Bitmap& shot, Vec2 point) {
    return shot.At(static_cast<int>(point.x), shot.Size().y - 1 - static_cast<int>(point.y));
  }
  // The red of the ink is about 33 and that of the paper 255. Values well between the two belong
  // to pixels on an edge.
  static bool IsPartlyCovered(Pixel pixel) { return pixel.r > 45 && pixel.r < 235; }
};

TEST(PolygonTest, AnInsetOutlineKeepsEachSideParallelAndEvenlyAway) {
  // The height is 100 times half the root of 3, which makes the triangles and the flat hexagon
  // regular. The last polygon becomes a plain rectangle.
  const Rect rect = Rect::At({10, 20}, {100, 86.60254f});
  for (const Polygon& polygon : {Polygon::Triangle(TrianglePoint::Up), Polygon::Triangle(TrianglePoint::Down),
                                 Polygon::Hexagon(HexagonTop::Flat), Polygon{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}}) {
    const std::vector<Vec2> outline = polygon.In(rect);
    // A negative inset moves the sides outward, so the outline grows.
    for (const float inset : {6.0f, -4.0f}) {
      const std::vector<Vec2> moved = polygon.In(rect, inset);
      ASSERT_EQ(moved.size(), outline.size());
      for (std::size_t i = 0; i < outline.size(); ++i) {
        // Signed, positive inside: each moved corner lies `inset` from both sides that meet at it.
        for (std::size_t side : {i, (i + outline.size() - 1) % outline.size()}) {
          const Vec2 a = outline[side], b = outline[(side + 1) % outline.size()];
          const Vec2 along = glm::normalize(b - a);
          const Vec2 toCorner = moved[i] - a;
          // The cross product with a unit vector is the distance from the side's line, positive to
          // its left. That is the inside, as the corners run counter-clockwise.
          EXPECT_NEAR(along.x * toCorner.y - along.y * toCorner.x, inset, 1e-3f) << i << " " << inset;
        }
      }
    }
  }
}

TEST_F(ShapesTest, ATapInTheCornerThatAHexagonLeavesFreeReachesItsNeighbour) {
  // Two rows that interlock: the lower cell's rectangle reaches into the upper cell's hexagon.
  const Vec2 size{200, 200 / 0.8660254f};
  std::vector<std::string> clicks;
  // The lower cell starts 3/4 of a height below the upper one and half a width to the right. The
  // cell added last lies in front, so where the rectangles overlap the lower one would take the
  // tap if its shape didn't count.
  for (const auto& [name, corner] :
       {std::pair{"upper", Vec2{100, 1000}}, {"lower", Vec2{200, 1000 - size.y * 0.75f}}}) {
    Node& cell = Place(root_, corner, size, name);
    cell.Add<PolygonGraphic>(Polygon::Hexagon(HexagonTop::Pointed), kInk);
    cell.Add<HitShape>(Polygon::Hexagon(HexagonTop::Pointed));
    // The name is captured by value, because the loop's binding is gone by the time of the click.
    cell.Add<PressListener>().Clicked.Connect(*this, [&clicks, name](const auto&) { clicks.emplace_back(name); });
  }
  const Vec2 lower = Visible("lower").WorldRect().min;
  // Ten units in from the top left corner of the lower rectangle is outside its hexagon but inside
  // the upper one. Halfway along the same height is inside the lower hexagon's tip.
  Tap(lower + Vec2{10, size.y - 10});
  Tap(lower + Vec2{100, size.y - 10});
  EXPECT_THAT(clicks, ElementsAre("upper", "lower"));
  // These corners belong to no other cell, so the taps reach nobody and the count stays.
  Tap(lower + Vec2{190, size.y - 10});
  Tap(lower + Vec2{5, 5});
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ShapesTest, HexagonsTrianglesAndJointedLinesHaveSmoothEdgesAtEverySize) {
  // Half size, so the small shapes are just 30 pixels wide and two units make a pixel.
  Slot<Stage>().SetWindowSize({540, 960});
  for (const float size : {60.0f, 600.0f}) {
    Node& page = Place(root_, {0, 0}, {1080, 1920}, "page");
    // A regular hexagon standing on a point is 2 / root 3 = 1.1547 times as high as it is wide.
    Node& hexagon = Place(page, {20, 1900 - size * 1.1547f}, {size, size * 1.1547f});
    hexagon.Add<PolygonGraphic>(Polygon::Hexagon(HexagonTop::Pointed), kInk);
    Node& triangle = Place(page, {20 + size * 1.1f, 1900 - size}, {size, size * 0.8660254f});
    triangle.Add<PolygonGraphic>(Polygon::Triangle(TrianglePoint::Up), kInk);
    Node& line = Place(page, {0, 0}, {1080, 500});
    const float step = size / 2;
    std::vector<Vec2> zigzag;
    for (int point = 0; point < 5; ++point) zigzag.emplace_back(-400 + step * point, point % 2 == 0 ? 0 : step);
    line.Add<LineGraphic>(size / 6, kInk).SetPoints(zigzag);

    const Bitmap shot = Shoot();
    const auto pixel = [&](const Node& node, Vec2 local) { return At(shot, node.ToWorld(local)); };
    const Rect cell = hexagon.LocalRect();
    EXPECT_EQ(pixel(hexagon, cell.Center()), Pixel::From(kInk)) << size;
    // These points are inside the rectangle but beyond a slanted side, so the paper must show.
    EXPECT_EQ(pixel(hexagon, cell.PointAt({0.03f, 0.97f})), Pixel::From(kWhite)) << size;
    EXPECT_EQ(pixel(triangle, triangle.LocalRect().PointAt({0.05f, 0.9f})), Pixel::From(kWhite)) << size;

    // Along a row across a slanted side, the ink fades in over a pixel or two.
    const auto partlyCovered = [&](const Node& node, Vec2 from, Vec2 to) {
      const Vec2 start = node.ToWorld(node.LocalRect().PointAt(from)), end = node.ToWorld(node.LocalRect().PointAt(to));
      int count = 0;
      for (float x = start.x; x < end.x; ++x) count += IsPartlyCovered(At(shot, {x, start.y})) ? 1 : 0;
      return count;
    };
    // At 0.9 of the height the hexagon's side is crossed at 0.3 of the width, and at half height
    // the triangle's at 0.25, both within the range walked. A hard edge could give 0, and a blur
    // that grew with the shape would give more than 2 at the large size.
    EXPECT_THAT(partlyCovered(hexagon, {0.1f, 0.9f}, {0.4f, 0.9f}), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_THAT(partlyCovered(triangle, {0, 0.5f}, {0.5f, 0.5f}), testing::AllOf(testing::Ge(1), testing::Le(2)));

    // The joint of two strokes is round: full just inside its outer edge, and empty just beyond it.
    const Vec2 joint = zigzag[1];
    // Half the line's thickness. At size 600 this is 50, so ink is expected 35 above the joint and
    // paper at 73. The extra 3 units leave room for the smoothed edge at the small size, where the
    // reach is just 5.
    const float reach = size / 12;
    EXPECT_EQ(pixel(line, joint + Vec2{0, reach * 0.7f}), Pixel::From(kInk)) << size;
    EXPECT_EQ(pixel(line, joint + Vec2{0, reach * 1.4f + 3}), Pixel::From(kWhite)) << size;
    EXPECT_EQ(pixel(line, (zigzag[1] + zigzag[2]) / 2.0f), Pixel::From(kInk)) << size;
    // All shapes of this size hang below the page, so they go together and don't show in the next
    // shot.
    page.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace zen
