#include "ui/style/page.h"

#include <algorithm>

#include "engine/canvas/linear_layout.h"
#include "engine/canvas/pointer_handlers.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/motion.h"

namespace zen::style {
namespace {

/// Lays out a bar's leading end, title and trailing end. The two ends are as wide as the wider of them needs, so that
/// the title stays in the middle whatever either holds; the title has the room between them, and gives way first.
class BarLayout : public RowLayout {
 public:
  explicit BarLayout(float spacing) : RowLayout({.spacing = spacing}), spacing_(spacing) {}

  SizeRequest Measure(Axis axis, Items children) const override {
    if (axis != Axis::Horizontal || children.size() != 3) return RowLayout::Measure(axis, children);
    const auto end = [&](auto field) {
      return std::max(children.front().request.*field, children.back().request.*field);
    };
    const SizeRequest& title = children[1].request;
    return {.min = 2 * end(&SizeRequest::min) + title.min + 2 * spacing_,
            .preferred = 2 * end(&SizeRequest::preferred) + title.preferred + 2 * spacing_};
  }

  void Arrange(Axis axis, Items children) override {
    if (axis != Axis::Horizontal || children.size() != 3) return RowLayout::Arrange(axis, children);
    const float room = Room(axis);
    const float wanted = std::max(children.front().request.preferred, children.back().request.preferred);
    const float end = std::clamp(wanted, 0.0f, std::max(0.0f, room / 2 - spacing_));
    const float title = std::max(0.0f, room - 2 * (end + spacing_));
    const float start = PaddingBefore(axis);
    Place(*children[0].node, axis, start, end);
    Place(*children[1].node, axis, start + end + spacing_, title);
    Place(*children[2].node, axis, start + room - end, end);
  }

 private:
  float spacing_;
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
  bar.Add<BarLayout>(kSmallGap);
  const auto end = [&bar](Justify justify) -> Node& {
    return Sized(Row(bar, {.spacing = kSmallGap, .justify = justify}), {.minWidth = kTouchSize});
  };
  Node& leading = end(Justify::Start);
  auto& label = Text(bar, title, Type::Heading);
  label.GetNode().SetName("title");
  return {leading, label, end(Justify::End)};
}

}  // namespace zen::style
