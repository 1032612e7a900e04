/*
 * Makes the labels, symbols and pictures of the interface. The other label makers go through Text,
 * which sets the style, the tone and, for a term, the component that follows the language; they
 * then change only what differs, such as the fit. Translated, by contrast, looks a term up once,
 * at the call.
 */
#include "ui/style/text.h"

#include <fmt/format.h>

#include "engine/canvas/localized_label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "engine/system/outside.h"
#include "ui/style/arrangement.h"

namespace zen::style {

Words Term(std::string term) {
  Words words(std::move(term));
  words.isTerm = true;
  return words;
}

std::string Translated(std::string_view term) { return Slot<Languages>().Translate(term); }

TextStyle StyleOf(Type type) {
  switch (type) {
    case Type::Title:
      return {.size = Dp(30), .face = Typeface::ExtraBold};
    case Type::Heading:
      return {.size = Dp(22), .face = Typeface::ExtraBold};
    case Type::Strong:
      return {.size = Dp(16), .face = Typeface::Bold};
    case Type::Body:
      return {.size = Dp(16), .face = Typeface::Medium};
    case Type::Caption:
      return {.size = Dp(13), .face = Typeface::SemiBold};
    case Type::Score:
      return {.size = Dp(26), .face = Typeface::ExtraBold, .tabularDigits = true};
    case Type::Counter:
      return {.size = Dp(16), .face = Typeface::Bold, .tabularDigits = true};
  }
  // Reached only by a value that is no enumerator. The switch has no default, so that compilers
  // can warn when a new Type lacks a case.
  return {};
}

Label& Text(Node& parent, const Words& words, Type type, Tone tone) {
  Node& node = parent.AddChild("text");
  auto& label = node.Add<Label>(words.text, StyleOf(type));
  // The label starts with the term itself as its text; LocalizedLabel is given the same term to
  // translate.
  if (words.isTerm) node.Add<LocalizedLabel>(words.text);
  Paint(label, tone);
  return label;
}

Label& Paragraph(Node& parent, const Words& words, Type type, Tone tone) {
  auto& label = Text(parent, words, type, tone);
  label.SetFit(TextFit::Wrap);
  return label;
}

Label& LinkedParagraph(Node& parent, const Words& words) {
  auto& label = Paragraph(parent, words);
  label.GetNode().Add<PressListener>().Clicked.Connect(label, [&label](const PointerEvent& event) {
    // A tap beside the links yields no address and does nothing.
    if (const auto address = label.LinkAt(event.position)) Slot<Outside>().OpenUrl(*address);
  });
  return label;
}

std::string Link(std::string_view address, std::string_view text) {
  // The address goes into the tag's id, where LinkedParagraph finds it through LinkAt.
  return fmt::format("<link=\"{}\"><b><u>{}</u></b></link>", address, text);
}

Label& Left(Label& label) {
  label.SetAlign(TextAlign::Left);
  return label;
}

Icon& Symbol(Node& parent, std::string icon, Tone tone, float size) {
  auto& symbol = parent.AddChild("icon").Add<Icon>(std::move(icon), size);
  Paint(symbol, tone);
  return symbol;
}

Image& Illustration(Node& parent, std::string_view resource, float height) {
  const Picture picture = Picture::Load(resource);
  // Keeps the picture's proportions: one of 300 by 200 at a height of 100 gets a width of 150.
  const float width = height * picture.Size().x / picture.Size().y;
  return Sized(parent.AddChild("picture"), {.width = width, .height = height, .minWidth = 0}).Add<Image>(picture);
}

}  // namespace zen::style
