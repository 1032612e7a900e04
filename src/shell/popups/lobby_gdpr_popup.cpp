/*
 * Shows the consent notice and lets a caller wait for its end. Accepting stores the consent before
 * it closes the screen, and closing sets the flag that the waiting task polls each frame.
 */
#include "shell/popups/lobby_gdpr_popup.h"

#include "shell/popups/gdpr_manager.h"
#include "ui/style/consent_notice.h"

namespace zen {

void LobbyGDPRPopup::Build(Node& root) {
  style::ConsentNotice(root, [this] { OnClickAccept(); });
}

void LobbyGDPRPopup::OnClickAccept() {
  GDPRManager::Accepted();
  Close();
}

void LobbyGDPRPopup::Close() {
  UIScreen::Close();
  hasBeenClosed_ = true;
}

// Static, with a Ref tested before each read of the flag, because the screen may go while this
// waits.
Task<> LobbyGDPRPopup::UntilGone(Ref<LobbyGDPRPopup> screen) {
  while (screen && !screen->hasBeenClosed_) co_await NextFrame();
}

Task<> ManagedGDPRPopup::Show(std::string) {
  return navigation_ ? navigation_->Push<LobbyGDPRPopup>().AwaitScreen() : Task<>();
}

}  // namespace zen
