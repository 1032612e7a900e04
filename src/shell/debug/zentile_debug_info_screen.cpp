/*
 * Builds the closable page and the list view that `Refresh` later fills.
 */
#include "shell/debug/zentile_debug_info_screen.h"

#include "ui/style/page.h"

namespace zen {

void ZentileDebugInfoScreen::Build(Node& root) {
  view_ = Vantor::UI::DebugElements::DebugListView(style::Page(root, "Debug", [this] { Close(); }));
}

}  // namespace zen
