/*
 * Gives the shared settings page this game's actions. Going back just closes the screen, the rules
 * replace it, and a reset has to be confirmed first.
 */
#include "games/small/twenty48/screens/settings_screen.h"

#include "games/small/common/settings_page.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/screens/tutorial_screen.h"
#include "ui/navigation/simple_popup.h"

namespace zen::Twenty48 {

void SettingsScreen::Build(Node& root) {
  Small::SettingsPage(root, {.back = [this] { Close(); },
                             .rules = [this] { OnClickRules(); },
                             .resetStatistics = [this] { OnClickResetStatistics(); },
                             .supportSubject = "2048 Support"});
}

void SettingsScreen::OnClickRules() {
  // Settings close before the rules open, so the rules do not lie on top of them. `Navigation` is
  // still used after the closing.
  Close();
  Navigation->Push<TutorialScreen>();
}

void SettingsScreen::OnClickResetStatistics() {
  // Only YES has an action, and it captures nothing of this screen.
  Navigation->ShowPopup<SimplePopup>({.Title = "Reset Statistics",
                                      .Message = "Are you sure you want to reset your stats?",
                                      .YesButtonText = "YES",
                                      .NoButtonText = "NO",
                                      .YesButtonAction = [] { GameController::Instance()->ResetStatistic(); }});
}

}  // namespace zen::Twenty48
