#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/icon.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/style/metrics.h"
#include "ui/style/palette.h"

namespace zen::style {

/// What a piece says: a text as it stands, or a `Term` of the language tables, which follows the language.
struct Words {
  Words() = default;
  Words(const char* plain) : text(plain) {}
  Words(std::string plain) : text(std::move(plain)) {}

  std::string text;
  bool isTerm = false;
};

Words Term(std::string term);
/// A term's text in the language now in force, for what takes a plain text, such as a popup's title or a label set
/// anew: it does not follow a later change of language.
std::string Translated(std::string_view term);

enum class Type {
  Title,
  Heading,
  /// Buttons, and the names of things.
  Strong,
  Body,
  Caption,
  /// A large figure. Its digits are of equal width, as are those of `Counter`.
  Score,
  /// A clock or a count beside the board.
  Counter,
};

TextStyle StyleOf(Type type);

/// One centred line, which gets smaller where it would not fit.
Label& Text(Node& parent, const Words& words, Type type = Type::Body, Tone tone = Tone::Ink);
/// Centred lines, which wrap.
Label& Paragraph(Node& parent, const Words& words, Type type = Type::Body, Tone tone = Tone::SoftInk);
/// A paragraph in which a tap on a link opens the link's id as an address.
Label& LinkedParagraph(Node& parent, const Words& words);
/// The rich text of a link.
std::string Link(std::string_view address, std::string_view text);
/// Aligns a label to the left, and returns it.
Label& Left(Label& label);

/// A symbol of the icon font, such as "arrow_back".
Icon& Symbol(Node& parent, std::string icon, Tone tone = Tone::Ink, float size = kIconSize);
/// A picture resource of that height, centred.
Image& Illustration(Node& parent, std::string_view resource, float height);

}  // namespace zen::style
