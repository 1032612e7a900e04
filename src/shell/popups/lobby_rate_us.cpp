/*
 * Offers the rating from the lobby in two ways: TryToShow(), which needs at least five game
 * starts, and the popup, which asks its base's condition and IsRated() instead.
 */
#include "shell/popups/lobby_rate_us.h"

#include "shell/lobby_shell.h"

namespace zen {

bool LobbyRateUsManager::CheckCanShow() const { return LobbyShell::GetGamesStartedAll() > 4; }

void LobbyRateUsManager::OnCreate() {
  // A duplicate must leave before it registers or becomes persistent.
  if (Instance()) return GetNode().Destroy();
  RegisterInstance();
  GetNode().MakePersistent();
}

bool ManagedRateUsPopup::ShouldShow(Vantor::Popups::TriggerCondition condition) {
  return Popup::ShouldShow(condition) && !LobbyRateUsManager::Instance()->IsRated();
}

Task<> ManagedRateUsPopup::Show(std::string) {
  LobbyRateUsManager::Instance()->Show();
  return {};
}

}  // namespace zen
