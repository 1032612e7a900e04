/*
 * Reserves room for a banner by converting its size from density-independent units into the units
 * of the UI root, then moving one edge of the node or growing its height. The offset applied last
 * is remembered, so that an update can take back exactly that much before it applies a new one.
 */
#include "ui/geometry/ui_padding_in_pixels.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/scene/stage.h"
#include "platform/core/sdk.h"
#include "platform/device/vnt_screen.h"

namespace zen {
namespace {

constexpr float kSmallBannerWidth = 320;

/// Of the outermost canvas around the node, or else of the window.
Vec2 RootUiSize(const Node& node) {
  Vec2 size = Slot<Stage>().WindowSize();
  for (const Node* above = &node; above; above = above->Parent()) {
    // Goes on to the top, so a canvas further out replaces one found earlier.
    if (above->Get<Canvas>()) size = above->Size();
  }
  return size;
}

}  // namespace

void UIPaddingInPixels::UpdatePadding() {
  // Uses the remembered offset, because the banner type or screen may have changed since and a
  // recomputed one would differ.
  DoApplyPadding(-std::exchange(previousUiOffset_, Vec2{0}));
  previousUiOffset_ = ApplyPadding();
}

float UIPaddingInPixels::GetPadding() const {
  if (SDK::Ads().GetBannerType() == BannerType::BigBanner) return settings_.bigBannerPadding;
  const float scale = DeviceDisplay::nativeScaleFactor();
  if (!settings_.adjustForAdaptiveBanners || scale <= 0) return settings_.smallBannerPadding;
  // With a width of 1280 pixels and a scale of 2 the screen is 640 units wide, so a padding of 50
  // becomes 100.
  return settings_.smallBannerPadding * (DeviceDisplay::width() / scale / kSmallBannerWidth);
}

Vec2 UIPaddingInPixels::ApplyPadding() {
  const bool sideways = settings_.mode == Mode::LeftPadding || settings_.mode == Mode::RightPadding;
  const float screenExtent = sideways ? DeviceDisplay::width() : DeviceDisplay::height();
  if (screenExtent <= 0) return Vec2{0};
  // A padding of 50 at scale 2 is 100 pixels, or 0.05 of a height of 2000; on a root 1000 high
  // that gives 50. Only the component along the mode's axis is used.
  const Vec2 offset = GetPadding() * DeviceDisplay::nativeScaleFactor() / screenExtent * RootUiSize(GetNode());
  DoApplyPadding(offset);
  return offset;
}

void UIPaddingInPixels::DoApplyPadding(Vec2 offset) {
  switch (settings_.mode) {
    case Mode::TopPadding:
      return MoveEdgeInward(&Insets::top, offset.y);
    case Mode::LeftPadding:
      return MoveEdgeInward(&Insets::left, offset.x);
    case Mode::BottomPadding:
      return MoveEdgeInward(&Insets::bottom, offset.y);
    case Mode::RightPadding:
      return MoveEdgeInward(&Insets::right, offset.x);
    case Mode::Height:
      return Grow({0, offset.y});
  }
}

}  // namespace zen
