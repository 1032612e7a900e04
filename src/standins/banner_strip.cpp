#include "standins/banner_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "standins/system_overlay.h"
#include "ui/style/style.h"

namespace zen {
namespace {

constexpr float kPhoneHeight = 50, kTabletHeight = 90, kNarrowestTablet = 600;

float Pixels(float points) { return std::round(points * Slot<Device>().display.dpi / 160); }

/// Fills its parent's width at one edge.
class BannerStrip : public Component {
 public:
  explicit BannerStrip(BannerEdge edge) : edge_(edge) {}

 protected:
  void OnEnable() override { OnUpdate(); }
  void OnDisable() override { Slot<Device>().display.banner = {}; }

  void OnUpdate() override {
    DisplayFacts& display = Slot<Device>().display;
    const Insets safe = display.safe_area;
    const float height = Pixels(IsTabletWindow() ? kTabletHeight : kPhoneHeight);
    const float rest = static_cast<float>(display.height) - height;
    const float top = edge_ == BannerEdge::Top ? safe.top : rest - safe.bottom;
    const float scale = Canvas::ScaleAt(GetNode());
    GetNode().Stretch({.top = top / scale, .bottom = (rest - top) / scale});
    display.banner = edge_ == BannerEdge::Top ? Insets{.top = height} : Insets{.bottom = height};
  }

 private:
  BannerEdge edge_;
};

}  // namespace

bool IsTabletWindow() {
  const DisplayFacts& display = Slot<Device>().display;
  return static_cast<float>(std::min(display.width, display.height)) >= Pixels(kNarrowestTablet);
}

Node& ShowBannerStrip(BannerEdge edge, std::function<void()> onClick) {
  return ShowOverlay("banner strip", OverlayLevel::Banner, [&](Node& overlay) {
    Node& strip = style::Row(overlay, {.spacing = style::kGap, .justify = Justify::Center});
    strip.SetName("banner");
    style::Fill(strip, style::Tone::Ink);
    strip.Add<Button>(std::move(onClick));
    strip.Add<BannerStrip>(edge);
    style::Badge(strip, "Ad");
    style::Text(strip, "Placeholder banner", style::Type::Body, style::Tone::Card);
  });
}

}  // namespace zen
