/*
 * Builds the empty places of the playing screen for one of two layouts and returns them with the
 * pad's column count. Portrait spreads spare height over flexible gaps, while landscape is laid
 * out at a small fixed size and then magnified as a whole. Both fill ViewPlaces by position, so
 * the order in the returned braces must follow its members.
 */
#include "games/sudoku/views/view_layout.h"

#include "engine/canvas/fitters.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using namespace style;

constexpr float kLandscapeBoardSide = Dp(296);
// The height is 296 + 12 = 308 dp: the board and the page's 6 dp of padding above and below it.
constexpr Vec2 kNarrowestLandscape{Dp(640), kLandscapeBoardSide + Dp(12)};
constexpr float kWidestLandscape = Dp(700);

/// Scales the landscape page, its node's only child, to fit, and lets it take some of the width that is left.
class Magnifier : public Component {
  // On a node of 1600 by 616 dp the ratios are 2.5 and 2, so the scale is 2. The page could then
  // be 800 dp wide before scaling, but is held to 700.
  void OnResized() override {
    const Vec2 scales = GetNode().Size() / kNarrowestLandscape;
    const float scale = std::min(scales.x, scales.y);
    // A node without size would give a division by zero in the width below.
    if (scale <= 0) return;
    GetNode().Children().front()->SetScale(scale).SetWidth(std::min(GetNode().Width() / scale, kWidestLandscape));
  }
};

ViewPlaces Portrait(Node& root) {
  root.Add<RowLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  Node& page = Column(root, {.padding = Insets::All(kSmallGap)});
  Sized(page, {.width = kPageWidth, .minWidth = 0, .minHeight = 0});

  // Spare height goes above and below the bar in the ratio 3 to 7.
  Spacer(page, 0.3f);
  Node& bar = Row(page, {.padding = Insets::Sides(Dp(4), 0), .justify = Justify::SpaceBetween});
  Node& back = Row(bar);
  Node& menus = Row(bar, {.spacing = kSmallGap});
  Spacer(page, 0.7f);
  Node& status = Sized(Row(page, {.padding = {.left = Dp(6)}}), {.height = kTouchSize, .minHeight = Dp(40)});
  // As high as it is wide, unless the window is too low for that.
  Node& room = Sized(page.AddChild("room"), {.minHeight = 0});
  room.Add<AspectFitter>(1, FitAspect::HeightFromWidth);
  // When the room loses height in a low window, this second fitter keeps the board's shape inside
  // it.
  Node& board = room.AddChild("board").Add<AspectFitter>().GetNode();
  Sized(page.AddChild("gap"), {.height = Dp(10), .flexibleHeight = 1});
  Node& tools = EvenRow(page, 0);
  Sized(page.AddChild("gap"), {.height = Dp(10), .flexibleHeight = 1});
  Node& pad = Sized(page.AddChild("pad"), {.flexibleHeight = 0});
  // With the padding, a margin under the pad however tall the board grows.
  Sized(Spacer(page, 1.2f), {.height = Dp(10), .flexibleHeight = 1.2f});
  // Nine columns put the pad's keys in a single row; landscape's three make a square block.
  return {back, menus, status, tools, board, pad, 9};
}

ViewPlaces Landscape(Node& root) {
  Node& page = Row(root, {.spacing = kGap, .padding = Insets::Sides(kGap, Dp(6)), .across = Across::Stretch});
  page.Pin(Anchor::kCenter, kNarrowestLandscape);
  // The magnifier takes the first child of the root, so the page must be there before a resize
  // arrives.
  root.Add<Magnifier>();

  Node& rail = Column(page, {.justify = Justify::SpaceBetween});
  Node& back = Column(rail);
  Node& menus = Column(rail, {.spacing = kSmallGap});
  Node& board = Sized(page.AddChild("board"), {.width = kLandscapeBoardSide});
  // The board's width is fixed, so the panel takes the up to 60 dp that the magnifier adds to the
  // page.
  Node& panel = Widen(Column(page, {.spacing = kSmallGap}));
  Node& status = Sized(Row(panel, {.padding = {.left = Dp(4)}}), {.height = Dp(40)});
  Node& tools = EvenRow(panel, 0);
  // Takes the height left under the tools, and may shrink so that the panel still fits.
  Node& pad = Sized(panel.AddChild("pad"), {.minHeight = 0, .flexibleHeight = 1});
  return {back, menus, status, tools, board, pad, 3};
}

}  // namespace

ViewPlaces LayOutView(Node& root, Layout layout) {
  return layout == Layout::Portrait ? Portrait(root) : Landscape(root);
}

}  // namespace zen::Sudoku
