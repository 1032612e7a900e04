/*
 * Drives two layout widgets inside a test scene and reads back what they set. The interpolator is
 * moved by its factor alone, while the grid answers to changes of the display once the scene has
 * settled.
 */
#include "engine/system/device.h"
#include "shell/widgets/legacy_grid_layout.h"
#include "shell/widgets/lobby_game_view.h"
#include "shell/widgets/ui_rect_interpolator.h"
#include "support/platform/ui_test.h"

namespace zen {
namespace {

using LobbyWidgetsTest = UiTest;

TEST_F(LobbyWidgetsTest, AnInterpolatorShapesTheWayByItsCurvesAndStopsAtItsEnds) {
  auto& interpolator = Scene().Add<UiRectInterpolator>();
  Node& target = Scene().AddChild("target");
  interpolator.target = target;
  interpolator.endPosition = {100, 40};
  interpolator.endScale = {3, 3};
  // At the factor 0.5 this curve gives 2, which would carry x to 200; it stops at 100. The y has
  // no curve and goes halfway, to 20.
  interpolator.curvePositionX = {{0, 0}, {0.5f, 2}};

  interpolator.SetFactor(0.5f);
  EXPECT_EQ(target.Position(), Vec2(100, 20));
  EXPECT_EQ(target.Scale(), Vec2(2));
  interpolator.SetFactor(1.5f);
  EXPECT_EQ(target.Position(), Vec2(100, 40));
  EXPECT_EQ(target.Scale(), Vec2(3));
}

TEST_F(LobbyWidgetsTest, TheLegacyGridSwitchesAtANotchAndNeverBack) {
  BuildScene({});
  auto& grid = navigation_->GetNode().AddChild("grid").Add<VantorGridLayoutGroup_Legacy>(GridStyle{.cellSize{10}});
  grid.iPhoneXCellSize = Vec2{20};
  // The last case takes the notch away again, and the cell must stay at 20.
  for (const auto [notch, cell] : {std::pair{0.0f, 10.0f}, {30.0f, 20.0f}, {0.0f, 20.0f}}) {
    Slot<Device>().display.safeArea.top = notch;
    Slot<Device>().display.dpi += 1;
    Settle();
    EXPECT_EQ(grid.CellSize(), Vec2(cell));
  }
}

}  // namespace
}  // namespace zen
