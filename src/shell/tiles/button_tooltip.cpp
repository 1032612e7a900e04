/*
 * Hangs a note over a button while it is held. ButtonTooltip prepares an empty overlay when it is
 * built and adds a new TooltipController there on each press that finds none. The note destroys
 * its own node on release, on a tap or when its time is up, whichever comes first.
 */
#include "shell/tiles/button_tooltip.h"

#include "engine/canvas/layers.h"
#include "engine/core/waits.h"
#include "ui/style/style.h"

namespace zen {

using style::Dp;

void TooltipController::Build(Node& node) {
  node.Pin(Anchor::kBottom, {Dp(124), Dp(40)});
  // Above its neighbours, and free of the list's mask.
  node.Add<SortingOverride>(1);
  node.Add<Button>([this] { OnClickClose(); });
  Node& point = node.AddChild("point");
  // A small square, centred on the bottom edge and turned by 45 degrees, lets its lower corner
  // stick out below the bubble as the pointer.
  point.Pin(Anchor::kBottom, Vec2{Dp(12)}).SetPivot(Anchor::kCenter).SetRotation(45);
  style::Fill(point, style::Tone::Ink, Dp(2));
  style::Fill(node.AddChild("bubble"), style::Tone::Ink, style::kTileRadius);
  style::Text(node, "Coming soon!", style::Type::Caption, style::Tone::Card);
}

Routine TooltipController::CloseLater() {
  co_await Delay(3s);
  OnClickClose();
}

void ButtonTooltip::Build(Node& node) {
  position_ = style::Overlay(node, "tooltip position");
  position_->Pin(Anchor::kTop, {0, 0}, {0, Dp(6)});
}

void ButtonTooltip::OnStart() {
  auto& button = GetNode().Require<Vantor::UI::VantorButton>();
  button.onPointerDown.Connect(*this, &ButtonTooltip::OnButtonPointerDown);
  button.onPointerUp.Connect(*this, &ButtonTooltip::OnButtonPointerUp);
}

void ButtonTooltip::OnButtonPointerDown() {
  // A note that is still there stays, and its three seconds are not restarted.
  if (!tooltip_) tooltip_ = position_->AddChild("tooltip").Add<TooltipController>();
}

void ButtonTooltip::OnButtonPointerUp() {
  // During a long press the note may have gone already.
  if (tooltip_) tooltip_->OnClickClose();
}

}  // namespace zen
