/*
 * Builds the rules page from top to bottom and returns the empty picture node for the caller to
 * fill.
 */
#include "games/small/common/rules_page.h"

#include "ui/style/style.h"

namespace zen::Small {

RulesParts RulesPage(Node& root, const RulesLayout& layout) {
  Node& page = style::Page(root);
  style::IconButton(style::TopBar(page, "How to play").leading, "back", "arrow_back", layout.back);
  // Only the picture is flexible in height, so it gets what the bar, card and button leave; longer
  // rules make it smaller.
  Node& picture = style::Sized(page.AddChild("picture"), {.flexibleWidth = 1, .flexibleHeight = 1});

  Node& card = style::Card(page);
  for (const Rule& rule : layout.rules) {
    Node& row = style::Row(card, {.spacing = style::kMargin});
    style::Symbol(row, rule.icon, style::Tone::Accent);
    style::Widen(style::Left(style::Paragraph(row, rule.words, style::Type::Body, style::Tone::Ink)).GetNode());
  }
  style::Gap(page, 0);
  return {picture, style::PillButton(page, "play", layout.button, layout.action)};
}

}  // namespace zen::Small
