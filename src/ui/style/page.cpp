#include "ui/style/page.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/linear_layout.h"
#include "engine/canvas/pointer_handlers.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/motion.h"

namespace zen::style {
namespace {

/// Lays out a bar's leading end, title and trailing end, any of which may be hidden. The title stands in the middle of
/// the bar, as wide as it can be there clear of the ends; a title too long for that stands in the middle of the room
/// between the ends, and gives way only where it fills all of it. The title keeps further from the ends than their
/// buttons keep apart, so that its words never crowd a control. The ends keep their whole width while the bar allows.
class BarLayout : public RowLayout {
 public:
  BarLayout(float spacing, float titleGap) : RowLayout({.spacing = spacing}), spacing_(spacing), titleGap_(titleGap) {}

  SizeRequest Measure(Axis axis, Items children) const override {
    const std::optional<Parts> parts = Find(children);
    if (axis != Axis::Horizontal || !parts) return RowLayout::Measure(axis, children);
    const auto [leading, title, trailing] = *parts;
    const float min = Width(leading, &SizeRequest::min) + Width(title, &SizeRequest::min) +
                      Width(trailing, &SizeRequest::min) + Gaps(*parts);
    if (!title) return {.min = min, .preferred = Width(leading) + Width(trailing) + Gaps(*parts)};
    const float side = std::max(leading ? Width(leading) + titleGap_ : 0, trailing ? Width(trailing) + titleGap_ : 0);
    return {.min = min, .preferred = Width(title) + 2 * side};
  }

  void Arrange(Axis axis, Items children) override {
    const std::optional<Parts> parts = Find(children);
    if (axis != Axis::Horizontal || !parts) return RowLayout::Arrange(axis, children);
    const auto [leading, title, trailing] = *parts;
    const float room = Room(axis), start = PaddingBefore(axis);
    float lead = Width(leading), trail = Width(trailing);
    const float forEnds = std::max(0.0f, room - Width(title, &SizeRequest::min) - Gaps(*parts));
    if (lead + trail > forEnds) {
      const float share = forEnds / (lead + trail);
      lead *= share;
      trail *= share;
    }
    if (leading) Place(*leading->node, axis, start, lead);
    if (trailing) Place(*trailing->node, axis, start + room - trail, trail);
    if (!title) return;

    const float from = leading ? lead + titleGap_ : 0, to = trailing ? room - trail - titleGap_ : room;
    const float middle = room - 2 * std::max(from, room - to);
    if (Width(title) <= middle) return Place(*title->node, axis, start + (room - middle) / 2, middle);
    const float width = std::clamp(Width(title), 0.0f, std::max(0.0f, to - from));
    Place(*title->node, axis, start + from + std::max(0.0f, to - from - width) / 2, width);
  }

 private:
  struct Parts {
    const LayoutItem *leading, *title, *trailing;
  };

  static float Width(const LayoutItem* part, float SizeRequest::* field = &SizeRequest::preferred) {
    return part ? part->request.*field : 0;
  }

  /// Which of the bar's three children are shown, or nothing if the bar holds others too.
  std::optional<Parts> Find(Items children) const {
    const auto& all = GetNode().Children();
    if (all.size() != 3) return std::nullopt;
    Parts parts{};
    for (const LayoutItem& item : children) {
      if (item.node == all.front().get()) {
        parts.leading = &item;
      } else if (item.node == all.back().get()) {
        parts.trailing = &item;
      } else {
        parts.title = &item;
      }
    }
    return parts;
  }

  float Gaps(const Parts& parts) const {
    const int ends = (parts.leading != nullptr) + (parts.trailing != nullptr);
    if (parts.title) return titleGap_ * static_cast<float>(ends);
    return ends == 2 ? spacing_ : 0;
  }

  float spacing_, titleGap_;
};

}  // namespace

Node& Sheet(Node& root, BannerRoom banner) {
  Fill(root, Tone::Paper);
  root.Add<Blocker>();
  Node& area = root.AddChild("safe area");
  area.Add<SafeArea>(banner);
  AnimateAsPage(root, area);
  return area;
}

Node& Page(Node& root, BannerRoom banner) {
  Node& area = Sheet(root, banner);
  area.Add<RowLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  Node& page = Column(area, {.spacing = kGap, .padding = Insets::All(kMargin)});
  page.SetName("page");
  return Sized(page, {.width = kPageWidth, .minWidth = 0, .minHeight = 0});
}

Node& OpenEndedPage(Node& root) {
  Node& page = Page(root);
  page.Require<ColumnLayout>().SetPadding({.left = kMargin, .top = kMargin, .right = kMargin});
  return page;
}

Node& PageBody(Node& page) {
  Node& body = ScrollColumn(page);
  body.Require<ColumnLayout>().SetPadding({.top = Dp(4), .bottom = kMargin});
  return body;
}

Node& Page(Node& root, const Words& title, Action back) {
  Node& page = OpenEndedPage(root);
  IconButton(TopBar(page, title).leading, "back", "arrow_back", std::move(back));
  return PageBody(page);
}

Bar TopBar(Node& page, const Words& title) {
  Node& bar = Sized(page.AddChild("top bar"), {.height = kTouchSize});
  bar.Add<BarLayout>(kSmallGap, kGap);
  const auto end = [&bar](Justify justify) -> Node& {
    return Sized(Row(bar, {.spacing = kSmallGap, .justify = justify}), {.minWidth = kTouchSize});
  };
  Node& leading = end(Justify::Start);
  auto& label = Text(bar, title, Type::Heading);
  label.GetNode().SetName("title");
  return {leading, label, end(Justify::End)};
}

}  // namespace zen::style
