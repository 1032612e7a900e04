/*
 * Builds small compound widgets for several sudoku screens out of the shared style helpers. Each
 * one adds its nodes under the parent it is given and hands back references to the parts that the
 * caller updates later. Text that varies starts empty, so the caller has to fill it before it
 * shows anything.
 */
#include "games/sudoku/screens/parts/pieces.h"

#include "engine/canvas/layers.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

using style::Tone;
using style::Type;

DetailedButton DetailedPill(Node& parent, const std::string& name, const style::Words& words, style::Action action) {
  Node& node = style::Column(parent, {.padding = Insets::Sides(style::kWideGap, 0), .justify = Justify::Center});
  style::Sized(node, {.height = style::kRowHeight}).SetName(name);
  style::Raise(node, Tone::Accent, Box::kPill);
  style::Pressable(node, std::move(action));
  return {Named(style::Text(node, words, Type::Strong, Tone::OnAccent), name + "/label"),
          Named(style::Text(node, "", Type::Caption, Tone::OnAccent), name + "/detail")};
}

CircleProgressbar& ProgressRing(Node& node, Tone tone, float thickness) {
  Node& track = node.AddChild("track");
  style::Paint(track.Add<Ring>(kWhite, thickness), tone);
  // The fade sits on the track's own node, a sibling of the ring, so the ring keeps its full tone.
  track.Add<FadeGroup>(0.2f);

  Node& ring = node.AddChild("ring");
  style::Paint(ring.Add<Ring>(kWhite, thickness), tone);
  return ring.Add<CircleProgressbar>();
}

Label& Figure(Node& parent, std::string name, const style::Words& caption, Type type) {
  Node& column = style::Column(parent, {.justify = Justify::Center});
  Label& figure = Named(style::Text(column, "", type), std::move(name));
  style::Text(column, caption, Type::Caption, Tone::SoftInk);
  return figure;
}

// The maximum width stops a row from stretching the node past the side.
Node& Square(Node& node, float side) { return style::Sized(node, {.width = side, .height = side, .maxWidth = side}); }

// Returns the same label, so that a piece can be named within the expression that creates it.
Label& Named(Label& label, std::string name) {
  label.GetNode().SetName(std::move(name));
  return label;
}

}  // namespace zen::Sudoku
