/*
 * Shifts or enlarges a node by a fixed padding when the screen has a safe area at the chosen side,
 * and undoes it when that is gone. A screen change leads through `NeedToApplyAdjustment` and
 * `UpdateAdjustment` to `DoAdjustment`, which adds a signed offset to the node's current measure.
 */
#include "ui/geometry/iphone_x_check.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/canvas/layout_element.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

void GrowSizing(const Node& node, std::optional<float> Sizing::* measure, float offset) {
  auto* element = node.Get<LayoutElement>();
  if (!element) return;
  Sizing sizing = element->GetSizing();
  // An unset measure counts as 0, so a padding of 40 makes it 40, and removal leaves it at 0
  // rather than unset.
  sizing.*measure = (sizing.*measure).value_or(0) + offset;
  element->SetSizing(sizing);
}

void GrowPadding(const Node& node, float Insets::* side, float offset) {
  auto& group = node.Require<LayoutGroup>();
  Insets padding = group.Padding();
  // Truncation is the same in both directions: 10.7 adds 10 and -10.7 takes 10 away. Rounding down
  // would take 11.
  padding.*side += std::trunc(offset);
  group.SetPadding(padding);
}

}  // namespace

void IPhoneXCheck::ForceApply() {
  // Lasts until the next screen change, when the real safe area decides again.
  for (auto* check : Slot<Stage>().Root().GetAllInChildren<IPhoneXCheck>()) check->UpdateAdjustment(true);
}

bool IPhoneXCheck::NeedToApplyAdjustment() const {
  if (safeArea_ == SafeArea::Top) return Screen().HasTopSafeArea();
  if (safeArea_ == SafeArea::Bottom) return Screen().HasBottomSafeArea();
  // Reached only by a zero value, which is neither of the named sides.
  if (safeArea_ == SafeArea{}) Log::Error("[IPhoneXCheck] Please update safe area value to either Top or Bottom");
  return false;
}

void IPhoneXCheck::UpdateAdjustment(bool enabled) {
  // Acts only on a change of state, so a padding of 40 is added once and later taken off once.
  if (std::exchange(adjustmentEnabled_, enabled) != enabled) DoAdjustment(enabled ? padding_ : -padding_);
}

void IPhoneXCheck::DoAdjustment(float offset) {
  Node& node = GetNode();
  switch (mode_) {
    case Mode::Position:
      node.SetPosition(node.Position() + Vec2{0, offset});
      break;
    case Mode::PreferredHeight:
      GrowSizing(node, &Sizing::height, offset);
      break;
    case Mode::TopPadding:
      MoveEdgeInward(&Insets::top, -offset);
      break;
    case Mode::BottomPadding:
      MoveEdgeInward(&Insets::bottom, offset);
      break;
    case Mode::LayoutGroupTopPadding:
      GrowPadding(node, &Insets::top, offset);
      break;
    case Mode::LayoutGroupBottomPadding:
      GrowPadding(node, &Insets::bottom, offset);
      break;
    case Mode::Height:
      Grow({0, offset});
      break;
    case Mode::MinHeight:
      GrowSizing(node, &Sizing::minHeight, offset);
      break;
    case Mode::Width:
      Grow({offset, 0});
      break;
  }
}

}  // namespace zen
