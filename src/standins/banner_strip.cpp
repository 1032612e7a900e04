/*
 * Shows a placeholder banner at the top or bottom edge and publishes the height it covers in the
 * device's display facts. The strip measures itself anew at each update, so a change of
 * resolution, density or safe area moves it, and it withdraws its height when disabled.
 */
#include "standins/banner_strip.h"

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

/// Fills its parent's width at one edge.
class BannerStrip : public Component {
 public:
  BannerStrip(BannerEdge edge, BannerType type) : edge_(edge), heightInDp_(type == BannerType::BigBanner ? 90 : 50) {}

 protected:
  // Places the strip at once, so its height is known without waiting for the first update.
  void OnEnable() override { OnUpdate(); }
  void OnDisable() override { Slot<Device>().display.banner = {}; }

  void OnUpdate() override {
    DisplayFacts& display = Slot<Device>().display;
    const Insets safe = display.safeArea;
    // At 160 dpi one dp is one pixel, so 50 dp at 320 dpi make 100 pixels.
    const float height = std::round(heightInDp_ * display.dpi / 160);
    const float rest = static_cast<float>(display.height) - height;
    const float top = edge_ == BannerEdge::Top ? safe.top : rest - safe.bottom;
    const float scale = Canvas::ScaleAt(GetNode());
    // Pixels become canvas units here. On a display 2000 pixels high, a bottom strip of 100 above
    // a safe area of 60 has its top at 1840 and leaves 60 below, each divided by the scale.
    GetNode().Stretch({.top = top / scale, .bottom = (rest - top) / scale});
    // Stays in pixels and leaves out the safe area, which display.safeArea holds separately.
    display.banner = edge_ == BannerEdge::Top ? Insets{.top = height} : Insets{.bottom = height};
  }

 private:
  BannerEdge edge_;
  float heightInDp_;
};

}  // namespace

Node& ShowBannerStrip(BannerEdge edge, BannerType type, std::function<void()> onClick) {
  return ShowOverlay("banner strip", OverlayLevel::Banner, [&](Node& overlay) {
    Node& strip = style::Row(overlay, {.spacing = style::kGap, .justify = Justify::Center});
    strip.SetName("banner");
    style::Fill(strip, style::Tone::Ink);
    strip.Add<Button>(std::move(onClick));
    strip.Add<BannerStrip>(edge, type);
    style::Badge(strip, "Ad");
    style::Text(strip, "Placeholder banner", style::Type::Body, style::Tone::Card);
  });
}

}  // namespace zen
