#pragma once

#include "ui/style/buttons.h"
#include "ui/style/safe_area.h"

namespace zen::style {

/// Makes a screen opaque paper with the standard animation. Returns its safe area, whole: for a layout of one's own.
Node& Sheet(Node& root, BannerRoom banner = BannerRoom::WhileShown);
/// A sheet with a centred column within the margins, which it returns.
Node& Page(Node& root, BannerRoom banner = BannerRoom::WhileShown);
/// The same without the bottom margin, for a page that ends in a `PageBody`.
Node& OpenEndedPage(Node& root);
/// A column that scrolls and runs on to the bottom edge, so that it is plain to see when there is more of it.
Node& PageBody(Node& page);
/// A page with a title, a `back` button, and under them a body, which it returns.
Node& Page(Node& root, const Words& title, Action back);

/// Round buttons go into the rows at its two ends.
struct Bar {
  Node& leading;
  Label& title;
  Node& trailing;
};

/// The title stands midway between the two ends.
Bar TopBar(Node& page, const Words& title = {});

}  // namespace zen::style
