/*
 * Builds the one settings page that the small games share, top to bottom: sound switch, the game's
 * own rows, support card, version line. What the layout leaves unset gets no row, and without a
 * support subject its card isn't made either.
 */
#include "games/small/common/settings_page.h"

#include "shell/settings_rows.h"
#include "ui/style/style.h"

namespace zen::Small {

style::VantorToggle& SettingsPage(Node& root, const SettingsLayout& layout) {
  Node& page = style::Page(root, "Settings", layout.back);
  Node& list = style::ListCard(page);
  auto& sound = SettingsRows::Sound(list);
  if (layout.switches) layout.switches(list);
  if (layout.rules) style::LinkRow(list, "rules", "help_outline", "How to play", layout.rules);
  if (layout.resetStatistics) style::LinkRow(list, "reset", "refresh", "Reset statistics", layout.resetStatistics);
  if (layout.supportSubject) SettingsRows::Support(style::ListCard(page), *layout.supportSubject);
  SettingsRows::Version(page);
  return sound;
}

}  // namespace zen::Small
