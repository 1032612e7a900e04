#pragma once

#include <string>
#include <vector>

#include "ui/style/buttons.h"

namespace zen::Small {

struct Rule {
  std::string icon;
  style::Words words;
};

struct RulesLayout {
  /// Three of two lines each leave a small phone room for the picture.
  std::vector<Rule> rules;
  style::Words button;
  style::Action action, back;
};

struct RulesParts {
  /// All the spare room: the place for a `FittedBoard`.
  Node& picture;
  /// Its name is `play`.
  style::Pill button;
};

/// "How to play": a picture, a card of rules and one main button.
RulesParts RulesPage(Node& root, const RulesLayout& layout);

}  // namespace zen::Small
