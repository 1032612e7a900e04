/*
 * Checks what the painter makes of a stage: the pixels it produces, the number of draw calls, the
 * list of nodes that can be seen, and the node that a pointer would hit. The stage is painted into
 * a draw list, which is rendered offscreen and read back where pixels matter. Hits go through
 * `HitMap`, which has to agree with the same masks, order and shapes that the painting follows.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/hit_map.h"
#include "engine/canvas/hit_shape.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mesh_graphic.h"
#include "engine/host/offscreen.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using namespace gestures;
using testing::AllOf;
using testing::Contains;
using testing::Field;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class PainterTest : public CanvasTest {
 protected:
  // Starts the list afresh at the window's size, so that nothing from an earlier picture remains
  // in it.
  void Paint() {
    list_.Begin(Slot<Stage>().WindowSize());
    PaintStage(list_);
  }

  DrawList list_;
};

class Triangle : public MeshGraphic {
  // Covers the half of the rectangle below the diagonal from top left to bottom right. The other
  // half stays free, so a test can look at what lies behind it.
  void Populate(Mesh& mesh) const override {
    const Rect rect = GetNode().LocalRect();
    for (const Vec2 corner : {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTopLeft}) {
      mesh.vertices.push_back({rect.PointAt(corner), GetColor()});
    }
    mesh.indices = {0, 1, 2};
  }
};

TEST_F(PainterTest, MasksFadesOrdersAndCopiesReachThePixels) {
  // A tenth of the canvas in each direction, so one pixel stands for 10 units.
  Slot<Stage>().SetWindowSize({108, 192});
  Node& window = Place(root_, {0, 0}, {400, 400});
  window.Add<Mask>();
  Place(window, {0, 0}, {800, 400}).Add<Box>(kRed);
  // Lies above the window's 400 and so outside its mask, and under the cover, which comes later in
  // the tree. It shows at (100, 600) only because the sorting override lifts it out of both.
  Node& raised = Place(window, {0, 500}, {200, 200});
  raised.Add<SortingOverride>(1);
  raised.Add<Box>(kGreen);
  Node& cover = Place(root_, {0, 500}, {400, 200});
  cover.Add<FadeGroup>(0.5f);
  cover.AddChild("inner").Add<Box>(kBlue);
  Node& original = Place(root_, {0, 1000}, {400, 400});
  original.Add<Image>(Picture(Bitmap({8, 4}, Pixel::From(kGreen))));
  original.AddChild("triangle").Add<Triangle>().SetColor(kRed);
  // The original is switched off after the copy is made, so what is found from x = 500 on is the
  // copy's own drawing.
  CopyVisuals(original, Place(root_, {500, 1000}, {400, 400}));
  original.SetActive(false);

  Paint();
  const Bitmap frame = Offscreen(list_).Capture();
  // Takes canvas units with y upward, while the rows of the bitmap run downward.
  const auto at = [&](int x, int y) { return frame.At(x / 10, 191 - y / 10); };
  EXPECT_EQ(at(300, 200), Pixel::From(kRed));
  EXPECT_EQ(at(500, 200), Pixel::From(kBlack));
  EXPECT_EQ(at(100, 600), Pixel::From(kGreen));
  // Half blue over the black background: 255 / 2 is about 128.
  EXPECT_NEAR(at(300, 600).b, 128, 2);
  EXPECT_EQ(at(550, 1050), Pixel::From(kRed));
  // The 8 by 4 picture keeps its shape in the square of 400, so it is 200 high and centred, from y
  // = 1100 to 1300. At 1250 it shows beside the triangle, and at 1350 there is only background.
  EXPECT_EQ(at(850, 1250), Pixel::From(kGreen));
  EXPECT_EQ(at(850, 1350), Pixel::From(kBlack));
}

TEST_F(PainterTest, ABoardOfLabelledCellsIsCheapAndIsNotDrawnAgainUntilItChanges) {
  root_.Add<GridLayout>(GridStyle{.columns = 9, .cellAspect = 1});
  for (int cell = 0; cell < 81; ++cell) {
    Node& node = root_.AddChild("cell");
    node.Add<Box>(kWhite, 12.0f);
    node.Add<Label>(std::to_string(cell % 9 + 1));
  }
  Paint();
  // Boxes and labels have to share draw calls across cells; one call for each would be 162.
  EXPECT_LE(list_.DrawCalls(), 10);

  auto& label = *root_.GetInChildren<Label>();
  Slot<Stage>().TakePictureChange();
  // The first cell already shows "1" in black, so setting both again must not ask for a new
  // picture.
  label.SetText("1");
  label.SetColor(kBlack);
  RunFrames(3);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
  label.SetColor(kRed);
  EXPECT_TRUE(Slot<Stage>().TakePictureChange());
}

TEST_F(PainterTest, ListsWhatCanBeSeenAndTellsWhatCanBeTapped) {
  Node& window = Place(root_, {0, 0}, {400, 400});
  window.Add<Mask>();
  Place(window, {500, 0}, {100, 100}, "cut off");
  Place(window, {0, 0}, {100, 100}, "faded").Add<FadeGroup>(0.0f);
  // The button reaches to x = 500, but the mask ends at 400, so just its left 100 units are listed
  // as visible and can be tapped.
  auto& button = Place(window, {300, 0}, {200, 100}).Add<Button>();
  Node& caption = button.GetNode().AddChild("caption");
  caption.Add<Label>("<b>Play</b>");
  EXPECT_FALSE(IsVisible("cut off"));
  EXPECT_FALSE(IsVisible("faded"));
  EXPECT_THAT(VisibleNodes(), Contains(AllOf(Field(&VisibleNode::text, "Play"),
                                             Field(&VisibleNode::visibleRect, Rect::At({300, 0}, {100, 100})))));

  // The caption takes no taps itself, but a tap on it goes to the button around it. The window
  // behind, on the other hand, isn't reached at that point.
  EXPECT_TRUE(HitMap().TapReaches(caption, {350, 50}));
  EXPECT_FALSE(HitMap().TapReaches(caption, {450, 50}));
  EXPECT_FALSE(HitMap().TapReaches(window, {350, 50}));
  button.SetInteractable(false);
  EXPECT_FALSE(HitMap().TapReaches(caption, {350, 50}));
}

// The order and the map that pointers are routed by are kept between changes, so every kind of change has to show in
// them, also between two pointer events of one frame.
TEST_F(PainterTest, TheNodesHitFollowEveryChangeOfTheStage) {
  Node& back = Place(root_, {0, 0}, {400, 400}, "back");
  back.Add<Button>();
  Node& front = Place(root_, {0, 0}, {400, 400}, "front");
  front.Add<Button>();
  auto& group = front.Add<FadeGroup>();
  auto& shape = front.Add<HitShape>(Polygon{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
  const auto hit = [] { return HitMap::Current().At({100, 100}); };
  EXPECT_EQ(hit(), &front);
  // Asked again with nothing changed, so that the kept answer is tested as well as the fresh one.
  EXPECT_EQ(hit(), &front);

  front.SetActive(false);
  EXPECT_EQ(hit(), &back);
  front.SetActive(true);
  EXPECT_EQ(hit(), &front);
  group.SetBlocksPointers(false);
  // Alpha alone doesn't let pointers through: once the group blocks them again, the front node is
  // hit although it can't be seen.
  group.SetAlpha(0);
  EXPECT_EQ(hit(), &back);
  group.SetBlocksPointers(true);
  EXPECT_EQ(hit(), &front);
  front.SetSiblingIndex(0);
  EXPECT_EQ(hit(), &back);
  back.SetFrame(Rect::At({500, 0}, {400, 400}));
  EXPECT_EQ(hit(), &front);
  // The outline is given in fractions of the rectangle. Its right half starts at x = 200, so the
  // point at 100 misses the front, and the back has moved away to 500.
  shape.SetOutline(Polygon{{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}});
  EXPECT_EQ(hit(), nullptr);
  shape.SetOutline(Polygon{{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}});
  EXPECT_EQ(hit(), &front);
  front.Destroy();
  RunFrames();
  EXPECT_EQ(hit(), nullptr);
}

}  // namespace
}  // namespace zen
