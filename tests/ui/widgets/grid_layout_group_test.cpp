/*
 * Checks the grid layout in two steps: first the number of columns and rows for a given size and
 * child count, then the rectangles that the children receive. The counting test works on the
 * settings alone, while the placing test adds real nodes and forces a layout.
 */
#include "ui/widgets/grid_layout_group.h"

#include "support/engine/engine_test.h"

namespace zen::Vantor::UI {
namespace {

using enum GridSettings::Fit;

class GridLayoutGroupTest : public EngineTest {
 protected:
  // Declared before the grid, which is added to this node while the members are initialised in
  // order.
  Node& node_ = Scene().AddChild("grid");
  VantorGridLayoutGroup& grid_ = node_.Add<VantorGridLayoutGroup>();
};

TEST_F(GridLayoutGroupTest, FindsItsColumnsAndRows) {
  const GridSettings byWidth{.forceExpandHorizontal = false, .cellSize = {100, 100}, .spacing = {10, 10}};
  const GridSettings byHeight{.forceExpandVertical = false, .cellSize = {100, 100}};
  // With cells of 100 and gaps of 10, a width of 330 holds three columns (320), and seven children
  // then need three rows. A height of 250 without gaps holds two rows, hence four columns. An
  // empty grid still counts as one by one.
  const struct {
    GridSettings settings;
    Vec2 size;
    int children;
    VantorGridLayoutGroup::Counts expected;
  } cases[] = {
      {{}, {300, 200}, 7, {3, 3}},
      {{}, {300, 200}, 5, {3, 2}},
      {{}, {200, 300}, 5, {2, 3}},
      {{}, {0, 0}, 0, {1, 1}},
      {{.fitType = FixedColumnCount, .constraintCount = 4}, {9, 9}, 10, {4, 3}},
      {{.fitType = FixedRowCount, .constraintCount = 4}, {9, 9}, 10, {3, 4}},
      {{.fitType = FixedColumnCount}, {9, 9}, 10, {1, 1}},
      {byWidth, {330, 900}, 7, {3, 3}},
      {byWidth, {50, 900}, 7, {1, 1}},
      {byHeight, {900, 250}, 7, {4, 2}},
      {{.forceExpandHorizontal = false}, {9, 9}, 7, {1, 1}},
  };
  for (const auto& each : cases) {
    node_.SetSize(each.size);
    grid_.SetSettings(each.settings);
    // The pointer difference prints the index of the case that failed.
    EXPECT_EQ(grid_.CalculateColumnAndRowCount(each.children), each.expected) << &each - cases;
  }
}

TEST_F(GridLayoutGroupTest, PlacesCellsFromItsCornerWithinItsAlignment) {
  node_.Pin(Anchor::kBottomLeft, {210, 400});
  grid_.SetPadding(Insets::All(50));
  // Two columns share 210 less the gap of 10, so each is 100 wide; the padding does not narrow
  // them. Two rows of 90 with a gap of 20 take 200 of 400, which centred begins at 100. Starting
  // at the lower right, the first child is at x 110 and the third is one row up, at 210.
  grid_.SetSettings({.startCorner = GridSettings::Corner::LowerRight,
                     .childAlignment = Anchor::kCenter,
                     .fitType = FixedColumnCount,
                     .constraintCount = 2,
                     .forceExpandVertical = false,
                     .cellSize = {0, 90},
                     .spacing = {10, 20}});
  const Node &first = node_.AddChild("0"), &second = node_.AddChild("1"), &third = node_.AddChild("2");
  ForceLayout();
  EXPECT_EQ(first.WorldRect(), Rect::At({110, 100}, {100, 90}));
  EXPECT_EQ(second.WorldRect(), Rect::At({0, 100}, {100, 90}));
  EXPECT_EQ(third.WorldRect(), Rect::At({110, 210}, {100, 90}));
}

}  // namespace
}  // namespace zen::Vantor::UI
