/*
 * Draws the page indicator as one graphic instead of a node for each dot. Every late update copies
 * the page count and scroll position from the page view, and Draw works only from those copies, so
 * the dash slides along with a drag.
 */
#include "ui/style/page_dots.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "ui/style/arrangement.h"
#include "ui/style/palette.h"

namespace zen::style {
namespace {

constexpr float kDot = Dp(7), kDash = Dp(20), kSpacing = Dp(6);

class Dots : public Graphic {
 public:
  explicit Dots(PageView& pages) : pages_(pages) {}

  void Draw(DrawList& list) const override {
    if (count_ < 2) return;
    // The width holds during a swipe, as what one dot loses its neighbour gains. Three pages take
    // 20 + 2 * 13 = 46 points; at position 0.5 the first two are 13.5 wide each, and the sum is
    // the same.
    const float width = kDash + static_cast<float>(count_ - 1) * (kDot + kSpacing);
    Vec2 corner = GetNode().LocalRect().Center() - Vec2{width, kDot} / 2.0f;
    for (int page = 0; page < count_; ++page) {
      const float nearness = std::max(0.0f, 1 - std::abs(position_ - static_cast<float>(page)));
      const Vec2 size{std::lerp(kDot, kDash, nearness), kDot};
      const Color color = GetColor().WithAlpha(std::lerp(0.25f, 1.0f, nearness));
      list.AddBox(Rect::At(corner, size), {.fill = color, .corners = Corners::All(kDot)});
      corner.x += size.x + kSpacing;
    }
  }

 private:
  void OnStart() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    // The count goes first, since the clamp below uses it.
    SetLook(count_, pages_->PageCount());
    SetLook(position_, std::clamp(pages_->Position(), 0.0f, static_cast<float>(std::max(count_ - 1, 0))));
  }

  Ref<PageView> pages_;
  int count_ = 0;
  float position_ = 0;
};

}  // namespace

Node& PageDots(Node& parent, PageView& pages) {
  Node& node = Sized(parent.AddChild("dots"), {.height = kGap});
  Paint(node.Add<Dots>(pages), Tone::Ink);
  return node;
}

}  // namespace zen::style
