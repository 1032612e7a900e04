/*
 * Assembles the text field, slider and dropdown from plain nodes, then hands those parts to the
 * engine component that runs them. The text field and the dropdown share the same inset well, with
 * a label that takes up the free width.
 */
#include "ui/style/fields.h"

#include "ui/style/arrangement.h"
#include "ui/style/cards.h"

namespace zen::style {
namespace {

Node& Well(Node& parent, std::string name) {
  Node& well = Sized(Row(parent, {.padding = Insets::Sides(kGap, 0)}), {.height = kTouchSize});
  well.SetName(std::move(name));
  Fill(well, Tone::Inset, kTileRadius);
  return well;
}

Label& WideText(Node& row) {
  auto& label = Left(Text(row, ""));
  Widen(label.GetNode());
  return label;
}

// The dropdown gets this function as a callback to dress an option's row. The text is widened, so
// the check is pushed to the far end.
void DressOption(Node& row, const std::string& option, bool chosen) {
  row.Add<RowLayout>(LinearStyle{.padding = Insets::Sides(kGap, 0)});
  WideText(row).SetPlainText(option);
  if (chosen) Symbol(row, "check", Tone::Accent);
}

}  // namespace

TextField& TextInput(Node& parent, std::string name) {
  Node& well = Well(parent, std::move(name));
  auto& label = WideText(well);
  Node& caret = label.GetNode().AddChild("caret");
  caret.SetSize({Dp(2), Dp(22)});
  Fill(caret, Tone::Accent);
  return well.Add<TextField>(TextField::Parts{.label = label, .caret = caret});
}

Slider& SliderBar(Node& parent, std::string name) {
  constexpr float kHandle = Dp(24);
  Node& node = Sized(parent.AddChild(std::move(name)), {.height = kTouchSize});
  Node& track = node.AddChild("track");
  // The track stops half a handle, Dp(12), short of each side, which leaves the handle room to
  // overhang either end without leaving the control.
  track.Stretch(Insets::Sides(kHandle / 2, 0)).SetHeight(Dp(6));
  Fill(track, Tone::Line, Box::kPill);
  Node& fill = Fill(track.AddChild("fill"), Tone::Accent, Box::kPill).GetNode();
  Node& handle = Raise(track.AddChild("handle"), Tone::Accent, Box::kPill).GetNode();
  handle.SetSize(Vec2{kHandle});
  return node.Add<Slider>(Slider::Parts{track, fill, handle});
}

Dropdown& Picker(Node& parent, std::string name) {
  Node& well = Well(parent, std::move(name));
  auto& caption = WideText(well);
  Symbol(well, "expand_more", Tone::SoftInk);
  // The open list takes the well's tone and radius, so the two look like one piece; only the
  // shadow sets the list apart.
  const auto dressList = [](Node& list) { Raise(list, Tone::Inset, kTileRadius); };
  return well.Add<Dropdown>(Dropdown::Parts{caption, dressList, DressOption, kTouchSize});
}

}  // namespace zen::style
