#pragma once

#include "engine/scene/node.h"

namespace zen::style {

/// Gives a screen the standard open and close animation: it fades, while `content` glides into place.
/// `Page` and `PopupFrame` do this themselves.
void AnimateAsPage(Node& root, Node& content);
/// The same, while `card` swells into place.
void AnimateAsPopup(Node& root, Node& card);

/// Throws confetti over everything else under `root`.
void Celebrate(Node& root);

}  // namespace zen::style
