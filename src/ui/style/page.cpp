#include "ui/style/page.h"

#include "engine/canvas/pointer_handlers.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/motion.h"

namespace zen::style {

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
  Node& bar = Sized(Row(page, {.spacing = kSmallGap}), {.height = kTouchSize});
  bar.SetName("top bar");
  // The two ends share the spare width equally whatever they hold, so that the title stays in the middle of the bar
  // when one end holds more buttons than the other.
  const auto end = [&bar](Justify justify) -> Node& {
    return Sized(Row(bar, {.spacing = kSmallGap, .justify = justify}),
                 {.width = 0, .minWidth = kTouchSize, .flexibleWidth = 1});
  };
  Node& leading = end(Justify::Start);
  auto& label = Text(bar, title, Type::Heading);
  label.GetNode().SetName("title");
  return {leading, label, end(Justify::End)};
}

}  // namespace zen::style
