#pragma once

#include <functional>

#include "ui/style/buttons.h"

namespace zen::style {

/// Makes a screen a popup: a veil that takes every touch, and on it a centred card with the standard animation.
/// Returns the card's column; a `ScrollColumn` in it gives way when the window is too low.
Node& PopupFrame(Node& root);
/// The same veil and card with no motion of their own, for a dialog that opens and closes itself.
Node& PopupPanel(Node& root);
/// A title with a `close` button beside it. Returns the button's node, to be hidden where there is no way back.
Node& PopupHeader(Node& card, const Words& title, Action close);

struct QuestionParts {
  Label& title;
  Label& message;
  Pill no, yes;
};

/// A whole popup: a title, a message, and the buttons `no` and `yes` side by side. Its texts start empty.
QuestionParts Question(Node& root, const std::function<void(bool yes)>& answer);

}  // namespace zen::style
