/*
 * Checks where layout puts nodes: how the canvas maps its units to the window, how columns, rows,
 * grids and fitters share out room, and how little is laid out again after a change. Sizes travel
 * from a node's `LayoutElement`, label or children up to the parent's layout, which then places
 * the children, and the tests compare the resulting rectangles with values worked out by hand.
 * World space has y upward, so the first child of a column has the highest y. Outside the canvas
 * tests the window is 1080 by 1920 with one canvas unit to a pixel.
 */
#include "engine/canvas/fitters.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

class LayoutTest : public CanvasTest {
 protected:
  // The sizing sits on a `LayoutElement`, where a parent layout reads it. The node is returned so
  // that a test can add more to it or change it later.
  static Node& Sized(Node& parent, const Sizing& sizing) {
    Node& node = parent.AddChild("sized");
    node.Add<LayoutElement>(sizing);
    return node;
  }
};

TEST_F(LayoutTest, TheCanvasCoversAnyWindowAndIsNeverSmallerThanAPhone) {
  // The canvas is at least 1080 by 1920 units, and one side grows to match the window's shape. A
  // window of 1280 by 640 gives 3840 by 1920, as the height decides the scale. If the canvas turns
  // with the window, the minimum becomes 1920 by 1080, and the same window gives 2160 by 1080.
  const struct {
    Vec2 window;
    bool turns;
    Vec2 units;
  } cases[] = {{{360, 720}, false, {1080, 2160}},
               {{768, 1024}, true, {1440, 1920}},
               {{1280, 640}, false, {3840, 1920}},
               {{1280, 640}, true, {2160, 1080}}};
  for (const auto& [window, turns, units] : cases) {
    root_.Require<Canvas>().SetTurnsWithWindow(turns);
    Slot<Stage>().SetWindowSize(window);
    EXPECT_TRUE(LiesAt(root_, {0, 0}, window));
    EXPECT_LT(glm::distance(root_.Size(), units), 0.01f) << window.x;
  }
}

TEST_F(LayoutTest, AFixedCanvasKeepsItsSizeAndLayoutAndIsCentredInAnyWindow) {
  auto& canvas = root_.Require<Canvas>();
  Slot<Stage>().SetWindowSize({360, 720});
  // Fixes the size that the canvas has at this moment, 1080 by 2160 from a window of 360 by 720.
  // The window therefore has to be set first.
  canvas.SetSizing(CanvasSizing::Fixed);
  Node& board = Place(root_, {0, 400}, {1080, 1080}, "board");
  ForceLayout();
  const Rect boardInCanvas = board.LocalToParent().Bounds(board.LocalRect());
  const struct {
    Vec2 window;
    Vec2 corner;
    float scale;
  } cases[] = {{{720, 1440}, {0, 0}, 2.0f / 3}, {{540, 720}, {90, 0}, 1.0f / 3}, {{360, 1440}, {0, 360}, 1.0f / 3}};
  for (const auto& [window, corner, scale] : cases) {
    Slot<Stage>().SetWindowSize(window);
    EXPECT_TRUE(LiesAt(root_, corner, Vec2{1080, 2160} * scale)) << window.x;
    EXPECT_EQ(root_.Size(), Vec2(1080, 2160));
    EXPECT_EQ(board.LocalToParent().Bounds(board.LocalRect()), boardInCanvas);
  }
  canvas.SetSizing(CanvasSizing::FollowsWindow);
  EXPECT_TRUE(LiesAt(root_, {0, 0}, {360, 1440}));
  EXPECT_EQ(root_.Size(), Vec2(1080, 4320));
}

TEST_F(LayoutTest, AColumnKeepsFixedSizesAndSharesTheRestByWeight) {
  // Padding leaves 400 by 900. The fixed 70, the capped 50 and three gaps of 10 are taken off, and
  // the remaining 750 is split 1 to 2 into 250 and 500. By weight alone the capped child would get
  // 200; the 150 it can't use goes to the others. Children narrower than the column are centred,
  // and the ignored one neither moves nor costs a gap.
  Node& column = Place(root_, {0, 0}, {500, 1000});
  column.Add<ColumnLayout>(LinearStyle{.spacing = 10, .padding = Insets::All(50)});
  Node& fixed = column.AddChild("fixed");
  fixed.SetSize({100, 70});
  Node& ignored = Sized(column, {.ignored = true});
  Node& capped = Sized(column, {.flexibleHeight = 1, .maxWidth = 200, .maxHeight = 50});
  Node& single = Sized(column, {.flexibleHeight = 1});
  Node& twofold = Sized(column, {.flexibleHeight = 2});
  EXPECT_TRUE(LiesAt(fixed, {200, 880}, {100, 70}));
  EXPECT_TRUE(LiesAt(ignored, {0, 0}, {500, 1000}));
  EXPECT_TRUE(LiesAt(capped, {150, 820}, {200, 50}));
  EXPECT_TRUE(LiesAt(single, {50, 560}, {400, 250}));
  EXPECT_TRUE(LiesAt(twofold, {50, 50}, {400, 500}));

  // An inactive child gives up its gap as well as its height: 900 - 70 - 50 - 20 = 760.
  single.SetActive(false);
  EXPECT_TRUE(LiesAt(twofold, {50, 50}, {400, 760}));
}

TEST_F(LayoutTest, ARowJustifiesItsChildren) {
  Node& row = Place(root_, {0, 0}, {600, 100});
  auto& layout = row.Add<RowLayout>();
  Node& first = Sized(row, {.width = 100, .height = 40});
  // No height is given, so this child fills the row's 100, while the first keeps its 40 and is
  // centred at y = 30.
  Node& second = Sized(row, {.width = 200});
  const struct {
    Justify justify;
    float first, second;
  } cases[] = {{Justify::Start, 0, 100},
               {Justify::Center, 150, 250},
               {Justify::End, 300, 400},
               {Justify::SpaceBetween, 0, 400},
               {Justify::EqualShares, 100, 350}};
  for (const auto& expected : cases) {
    layout.SetJustify(expected.justify);
    EXPECT_TRUE(LiesAt(first, {expected.first, 30}, {100, 40}));
    EXPECT_TRUE(LiesAt(second, {expected.second, 0}, {200, 100}));
  }
}

TEST_F(LayoutTest, ALongFlexibleTitleWrapsAndItsCardGrowsWhileTheValueKeepsItsWidth) {
  Node& card = root_.AddChild("card");
  // The card hangs from its top edge, so it has to grow downward; the last check holds that edge
  // at 1920.
  card.Pin(Anchor::kTop, {600, 0});
  card.Add<ContentFitter>(FitContent::Height);
  card.Add<ColumnLayout>(LinearStyle{.padding = Insets::All(20)});
  Node& row = card.AddChild("row");
  row.Add<RowLayout>();
  auto& title = Sized(row, {.flexibleWidth = 1}).Add<Label>("Short", TextStyle{.fit = TextFit::Wrap});
  auto& value = row.AddChild("value").Add<Label>("12345");
  ForceLayout();
  const float line = value.GetNode().Height();
  EXPECT_NEAR(card.Height(), line + 40, 0.01);

  // The title's height depends on the width that the value leaves to it, so the widths of the row
  // must be settled before the card's height is taken. The two lines add to the padding of 20
  // above and below.
  title.SetText("A much longer title that wraps");
  ForceLayout();
  EXPECT_NEAR(card.Height(), 2 * line + 40, 0.01);
  EXPECT_NEAR(value.GetNode().Width(), value.Request(Axis::Horizontal).preferred, 0.01);
  EXPECT_NEAR(card.WorldRect().max.y, 1920, 0.01);
}

TEST_F(LayoutTest, ABoardFitsTheSpareHeightAndItsCellsFollowInTheSamePass) {
  root_.Add<ColumnLayout>();
  Sized(root_, {.height = 1300});
  // The room left is 1920 - 1300 = 620 high, so the square board is 620 and is centred at (1080 -
  // 620) / 2 = 230. Its cells are (620 - 2 * 10) / 3 = 200. Child 5 is in the last column of the
  // middle row, at x = 230 + 2 * 210 and y = 210.
  Node& board = Sized(root_, {.flexibleHeight = 1}).AddChild("board");
  board.Add<AspectFitter>(1.0f);
  board.Add<GridLayout>(GridStyle{.columns = 3, .spacing = {10, 10}});
  for (int cell = 0; cell < 8; ++cell) board.AddChild("cell");
  EXPECT_TRUE(LiesAt(board, {230, 0}, {620, 620}));
  EXPECT_TRUE(LiesAt(*board.Children()[5], {650, 210}, {200, 200}));

  RunFrames();
  root_.InvalidateLayout();
  EXPECT_FALSE(NextFrameChanges()) << "a second pass must move nothing";
}

TEST_F(LayoutTest, ABoardAcrossItsRoomKeepsTheWholeWidthAndCentresInRoomTallerThanItNeeds) {
  root_.Add<ColumnLayout>();
  Node& above = Sized(root_, {.height = 300});
  Node& board = Sized(root_, {.flexibleHeight = 1}).AddChild("board");
  board.Add<AspectFitter>(1.0f, FitAspect::AcrossParent);
  // The room is 1620 high and the board 1080, so (1620 - 1080) / 2 = 270 stays free below it.
  EXPECT_TRUE(LiesAt(board, {0, 270}, {1080, 1080})) << "no taller than its width over the ratio, in the middle";
  above.Get<LayoutElement>()->SetSizing({.height = 1300});
  EXPECT_TRUE(LiesAt(board, {0, 0}, {1080, 620})) << "a short room takes the height and still the whole width";
}

TEST_F(LayoutTest, AGridOfGivenCellsReflowsWithItsWidth) {
  Node& grid = root_.AddChild("grid");
  grid.Pin(Anchor::kBottomLeft, {320, 0});
  grid.Add<ContentFitter>(FitContent::Height);
  grid.Add<GridLayout>(GridStyle{.cellSize = {100, 50}, .spacing = {10, 10}});
  for (int cell = 0; cell < 5; ++cell) grid.AddChild("cell");
  // Three columns fill the width exactly: 3 * 100 + 2 * 10 = 320. At 250 only two fit, 210 wide,
  // and the other 40 is split to either side, hence x = 20. The three rows then need 3 * 50 + 2 *
  // 10 = 170.
  EXPECT_TRUE(LiesAt(*grid.Children()[4], {110, 0}, {100, 50}));
  grid.SetWidth(250);
  EXPECT_TRUE(LiesAt(grid, {0, 0}, {250, 170}));
  EXPECT_TRUE(LiesAt(*grid.Children()[4], {20, 0}, {100, 50}));
}

/// Every rectangle below `node`, in world space.
std::vector<Rect> RectsBelow(const Node& node) {
  // The node's own rectangle comes first, then its active children in order, so two lists taken
  // from the same tree can be compared entry by entry.
  std::vector<Rect> rects{node.WorldRect()};
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    const auto below = RectsBelow(*child);
    rects.insert(rects.end(), below.begin(), below.end());
  }
  return rects;
}

TEST_F(LayoutTest, AChangeLaysOutOnlyWhatItCanMoveAndPlacesItAsAWholePassWould) {
  Node& column = root_.AddChild("column");
  column.Add<ColumnLayout>(LinearStyle{.spacing = 20});
  auto& title = Sized(column, {}).Add<Label>("Board");
  Node& grid = Sized(column, {.flexibleHeight = 1});
  grid.Add<GridLayout>(GridStyle{.columns = 9});
  std::vector<Label*> digits;
  for (int cell = 0; cell < 81; ++cell) digits.push_back(&grid.AddChild("cell").Add<Label>("1"));
  Node& clock = Place(root_, {0, 1800}, {300, 100}, "clock");
  auto& time = clock.Add<Label>("00:00");

  // The count of 84 is the column, the title, the grid and its 81 cells; the clock beside them is
  // left alone. A cell that is off isn't counted, which gives 83. The cases run in this order on
  // one stage, and the last switches on what the one before switched off.
  const struct {
    const char* change;
    std::function<void()> make;
    std::int64_t laidOut;
  } cases[] = {
      {"a label of a fixed size", [&] { time.SetText("00:01"); }, 1},
      {"a label in a grid, in a column", [&] { digits[40]->SetText("12345"); }, 84},
      {"the column's first row", [&] { title.SetText("A longer title"); }, 84},
      {"a cell switched off", [&] { digits[3]->GetNode().SetActive(false); }, 83},
      {"a cell switched on again", [&] { digits[3]->GetNode().SetActive(true); }, 84},
  };
  // Lets the first full layout finish, so that it isn't counted in the first case.
  RunFrames();
  for (const auto& [change, make, laidOut] : cases) {
    const std::int64_t before = LaidOutNodes();
    make();
    RunFrames();
    EXPECT_EQ(LaidOutNodes() - before, laidOut) << change;
    const auto rects = RectsBelow(root_);
    // Lays out everything anew as a reference: the partial pass must have given the very same
    // rectangles.
    Slot<Stage>().InvalidateLayout();
    ForceLayout();
    EXPECT_EQ(RectsBelow(root_), rects) << change;
  }
}

// Runs the given step whenever its node is resized, which lets a test change the layout from
// inside a layout pass.
class Resizer : public Component {
 public:
  explicit Resizer(std::function<void()> step) : step_(std::move(step)) {}

 private:
  void OnResized() override { step_(); }

  std::function<void()> step_;
};

TEST_F(LayoutTest, ResizeStepsAreLaidOutInTheSameFrameAndARunawayOneDoesNotHang) {
  root_.Add<ColumnLayout>();
  Node& header = Sized(root_, {});
  Node& body = Sized(root_, {.flexibleHeight = 1});
  // The header asks for half its width, 540, only once it has a width. The body must already have
  // the remaining 1920 - 540 = 1380 when the frame ends.
  header.Add<Resizer>([&] { header.Require<LayoutElement>().SetPreferredHeight(header.Width() / 2); });
  RunFrames();
  EXPECT_FLOAT_EQ(body.Height(), 1380);

  // Each resize asks for one unit more, so the layout can never settle, and the step also forces a
  // layout from within one. The pass has to give up, and the message is expected once although two
  // frames run.
  header.Add<Resizer>([&] {
    header.Require<LayoutElement>().SetPreferredHeight(header.Height() + 1);
    ForceLayout();
  });
  RunFrames(2);
  EXPECT_EQ(CountLogged("does not settle"), 1);
}

}  // namespace
}  // namespace zen
