/*
 * Rearranges sudoku pages when their proportions change. A listener component on the screen's root
 * compares width with height at each resize and passes the result to a callback, which then
 * adjusts a layout, a width or a decoration. Split puts these together into the two-column page.
 */
#include "games/sudoku/screens/parts/turning.h"

#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;

constexpr float kLandscapePageWidth = Dp(700);

class TurnListener : public Component {
 public:
  explicit TurnListener(std::function<void(bool)> arrange) : arrange_(std::move(arrange)) {}

 private:
  // A square counts as portrait. The callback runs at every resize, not just when the orientation
  // flips, so it has to set a complete state each time.
  void OnResized() override { arrange_(GetNode().Width() > GetNode().Height()); }

  std::function<void(bool)> arrange_;
};

}  // namespace

void WhenTurned(Node& root, std::function<void(bool)> arrange) { root.Add<TurnListener>(std::move(arrange)); }

void LayAcrossInLandscape(Node& root, Node& column) {
  const Ref layout = column.Require<LinearLayout>();
  layout->SetAcross(Across::Stretch);
  // The spacing is read once, before any turn has changed it; read inside the callback, it could
  // already be the landscape gap, and portrait would not get its own back.
  WhenTurned(root, [layout, spacing = layout->Spacing()](bool landscape) {
    layout->SetDirection(landscape ? Axis::Horizontal : Axis::Vertical);
    layout->SetJustify(landscape ? Justify::EqualShares : Justify::Center);
    layout->SetSpacing(landscape ? style::kWideGap : spacing);
  });
}

void HideInLandscape(Node& root, Node& decoration) {
  WhenTurned(root, [decoration = Ref(decoration)](bool landscape) { decoration->SetActive(!landscape); });
}

Node& TurningPage(Node& root) {
  Node& page = style::Page(root);
  WhenTurned(root, [sizing = Ref(page.Require<LayoutElement>())](bool landscape) {
    sizing->SetPreferredWidth(landscape ? kLandscapePageWidth : style::kPageWidth);
  });
  return page;
}

SplitPage Split(Node& root) {
  const auto centred = [](Node& parent, float spacing) -> Node& {
    return style::Column(parent, {.spacing = spacing, .justify = Justify::Center});
  };
  Node& page = TurningPage(root);
  // The bar spans both columns, so that its ends stay at the corners of a wide window.
  const style::Bar bar = style::TopBar(page);
  Node& body = style::Sized(centred(page, style::kGap), {.flexibleHeight = 1});
  LayAcrossInLandscape(root, body);
  // Braces evaluate their elements from left to right, so the head's column is added to the body
  // before the foot's.
  return {bar, style::Sized(centred(body, 0), {.flexibleHeight = 1}), centred(body, style::kGap)};
}

}  // namespace zen::Sudoku
