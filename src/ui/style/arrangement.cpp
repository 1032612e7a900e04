#include "ui/style/arrangement.h"

#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/scroll_view.h"

namespace zen::style {

Node& Column(Node& parent, const LinearStyle& arrangement) {
  return parent.AddChild("column").Add<ColumnLayout>(arrangement).GetNode();
}

Node& Row(Node& parent, const LinearStyle& arrangement) {
  return parent.AddChild("row").Add<RowLayout>(arrangement).GetNode();
}

Node& EvenRow(Node& parent, float spacing) {
  return Row(parent, {.spacing = spacing, .justify = Justify::EqualShares, .across = Across::Stretch});
}

Node& ScrollColumn(Node& parent, const LinearStyle& arrangement) {
  Node& view = parent.AddChild("scroll");
  Node& content = view.Add<ScrollView>().Content();
  // The shadows of cards reach out sideways, and a little above the first and below the last.
  view.Require<Mask>().SetInsets(Insets::Sides(-kMargin, 0));
  content.Add<ColumnLayout>(arrangement).SetPadding({.top = Dp(4), .bottom = kSmallGap});
  return content;
}

Node& Spacer(Node& parent, float weight) {
  const bool inRow = parent.Get<RowLayout>() != nullptr;
  return Sized(parent.AddChild("spacer"), inRow ? Sizing{.flexibleWidth = weight} : Sizing{.flexibleHeight = weight});
}

Node& Gap(Node& parent, float height) { return Sized(parent.AddChild("gap"), {.height = height}); }

Node& BoardArea(Node& parent, std::string name, float aspect) {
  Node& room = Sized(parent.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1});
  return room.AddChild(std::move(name)).Add<AspectFitter>(aspect).GetNode();
}

Node& Sized(Node& node, const Sizing& sizing) {
  node.GetOrAdd<LayoutElement>().SetSizing(sizing);
  return node;
}

Node& Widen(Node& node) { return Sized(node, {.width = 0, .flexibleWidth = 1}); }

Node& Overlay(Node& parent, std::string name) { return Sized(parent.AddChild(std::move(name)), {.ignored = true}); }

}  // namespace zen::style
