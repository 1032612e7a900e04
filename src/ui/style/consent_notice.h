#pragma once

#include "ui/style/buttons.h"

namespace zen::style {

struct ConsentWords {
  Words title = "Your privacy";
  /// Empty for the standard text, with its links to the terms and the privacy policy.
  Words message;
  Words accept = "Accept";
};

/// A whole popup that asks for consent, with an `accept` button. Returns its message, whose links open when tapped.
Label& ConsentNotice(Node& root, Action accept, const ConsentWords& words = {});

}  // namespace zen::style
