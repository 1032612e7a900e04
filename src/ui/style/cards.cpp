/*
 * Makes the filled surfaces that other controls stand on. Fill adds a box and hands its colour to
 * Paint, so the box follows the skin; Raise adds a shadow to that, and the cards, chips, badges
 * and emblems are layouts dressed with one of the two.
 */
#include "ui/style/cards.h"

#include "ui/style/arrangement.h"

namespace zen::style {

Box& Fill(Node& node, Tone tone, float radius) {
  auto& box = node.Add<Box>(kWhite, radius);
  Paint(box, tone);
  return box;
}

Box& Raise(Node& node, Tone tone, float radius) {
  auto& box = Fill(node, tone, radius);
  // The vertical axis points up, so the negative offset drops the shadow below the box.
  box.SetShadow({.color = Color::Hex(0x2B2110, 0.13f), .offset = {0, -Dp(1.5f)}, .blur = Dp(4)});
  return box;
}

Node& Card(Node& parent) {
  Node& card = Column(parent, {.spacing = kGap, .padding = Insets::All(kMargin)});
  card.SetName("card");
  Raise(card);
  return card;
}

Label& ScoreChip(Node& parent, std::string name, const Words& caption) {
  Node& chip = Column(parent, {.padding = Insets::Sides(kGap, Dp(9)), .justify = Justify::Center});
  Raise(chip);
  Text(chip, caption, Type::Caption, Tone::SoftInk);
  auto& figure = Text(chip, "0", Type::Score);
  // The name goes to the figure's node, not to the chip around it, so a search by that name finds
  // the number.
  figure.GetNode().SetName(std::move(name));
  return figure;
}

Label& Badge(Node& parent, const Words& words, Tone fill, Tone ink) {
  constexpr float kHeight = Dp(22);
  Node& pill = Row(parent, {.padding = Insets::Sides(Dp(7), 0), .justify = Justify::Center});
  // The least width equals the height, so a single digit still sits on a round pill instead of a
  // narrow one.
  Sized(pill, {.height = kHeight, .minWidth = kHeight}).SetName("badge");
  Fill(pill, fill, Box::kPill);
  auto& label = Text(pill, words, Type::Caption, ink);
  label.SetFace(Typeface::ExtraBold);
  label.SetFontSize(Dp(11));
  return label;
}

Node& Emblem(Node& parent, std::string icon, Tone fill, Tone ink) {
  constexpr float kSize = Dp(72);
  Node& disc = Sized(parent.AddChild("emblem"), {.width = kSize, .height = kSize, .maxWidth = kSize});
  Fill(disc, fill, Box::kPill);
  Symbol(disc, std::move(icon), ink, kSize / 2);
  return disc;
}

}  // namespace zen::style
