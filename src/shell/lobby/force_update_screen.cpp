/*
 * Shows a page whose one action opens the update link and then quits the app.
 */
#include "shell/lobby/force_update_screen.h"

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "shell/lobby/lobby_links.h"
#include "ui/style/style.h"

namespace zen {

void ForceUpdateScreen::Build(Node& root) {
  // Together with a page that gets no close action, this leaves the player no way back to the
  // lobby.
  AndroidBackClosesScreen = false;
  Node& page = style::Page(root);
  style::Spacer(page);
  style::Emblem(page, "system_update", style::Tone::Accent, style::Tone::OnAccent);
  style::Text(page, "Time to update", style::Type::Title);
  style::Paragraph(page,
                   "This version of Zentile is out of date. Your games and records will be waiting in the new one.");
  style::Spacer(page);
  style::PillButton(page, "update", "Update now", OnClickUpdate);
}

void ForceUpdateScreen::OnClickUpdate() {
  // The link is opened before the quit is requested, while the app still runs.
  Slot<Outside>().OpenUrl(LobbyLinks::Load().updateLink);
  Slot<FrameLoop>().RequestQuit();
}

}  // namespace zen
