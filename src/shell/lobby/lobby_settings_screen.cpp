/*
 * Lists the lobby's settings and hides the way to the debug page behind taps on the version.
 */
#include "shell/lobby/lobby_settings_screen.h"

#include "shell/debug/lobby_debug_info_screen.h"
#include "shell/lobby/invite_friends_screen.h"
#include "shell/settings_rows.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen {

void LobbySettingsScreen::Build(Node& root) {
  Node& page = style::Page(root, "Settings", [this] { Close(); });
  Node& general = style::ListCard(page);
  SettingsRows::Sound(general);
  style::LinkRow(general, "invite", "group_add", "Invite a friend", [this] { OnClickInviteFriend(); });
  SettingsRows::Support(style::ListCard(page));
  // The version row becomes a button without looking like a link.
  SettingsRows::Version(page).GetNode().Add<Button>([this] { OnClickDebugButton(); });
}

void LobbySettingsScreen::OnClickInviteFriend() { Navigation->Push<InviteFriendsScreen>(); }

void LobbySettingsScreen::OnClickDebugButton() {
  // Taps one to six raise the counter from 0 to 6. The seventh finds 6 and opens the page, and so
  // does the eighth, as nothing here resets the counter.
  if (debugClickCounter_ < kDebugClickThreshold) {
    ++debugClickCounter_;
  } else {
    Navigation->Push<LobbyDebugInfoScreen>();
  }
}

}  // namespace zen
