/*
 * Fits a node between the notches and the banner by working out its margins anew in each late
 * update and on every resize. The banner's room lasts between calls in banner_, which Kept leaves
 * alone while no banner is reported.
 */
#include "ui/style/safe_area.h"

#include "engine/canvas/canvas.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace zen::style {

void SafeArea::OnLateUpdate() {
  const DisplayFacts& display = Slot<Device>().display;
  const bool follows = room_ == BannerRoom::WhileShown || (room_ == BannerRoom::Kept && display.banner != Insets{});
  if (follows) banner_ = display.banner;
  const Insets safe = display.safeArea;
  const float scale = Canvas::ScaleAt(GetNode());
  // Insets are divided by the canvas scale to get the node's units: 90 at a scale of 3 becomes 30.
  GetNode().Stretch({.left = safe.left / scale,
                     .top = (safe.top + banner_.top) / scale,
                     .right = safe.right / scale,
                     .bottom = (safe.bottom + banner_.bottom) / scale});
}

}  // namespace zen::style
