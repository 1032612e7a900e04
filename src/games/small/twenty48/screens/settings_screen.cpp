#include "games/small/twenty48/screens/settings_screen.h"

#include "games/small/common/settings_page.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/screens/tutorial_screen.h"
#include "shell/settings_rows.h"
#include "ui/navigation/simple_popup.h"

namespace zen::Twenty48 {

void SettingsScreen::Build(Node& root) {
  const auto settings = Small::SettingsPage(root, [this] { Close(); });
  Small::RulesRow(settings.list, [this] { OnClickRules(); });
  style::LinkRow(settings.list, "reset", "refresh", "Reset statistics", [this] { OnClickResetStatistics(); });
  Small::SupportCard(settings.page, "2048 Support");
  SettingsRows::Version(settings.page);
}

void SettingsScreen::OnClickRules() {
  Close();
  Navigation->Push<TutorialScreen>();
}

void SettingsScreen::OnClickResetStatistics() {
  Navigation->ShowPopup<SimplePopup>({.Title = "Reset Statistics",
                                      .Message = "Are you sure you want to reset your stats?",
                                      .YesButtonText = "YES",
                                      .NoButtonText = "NO",
                                      .YesButtonAction = [] { GameController::Instance()->ResetStatistic(); }});
}

}  // namespace zen::Twenty48
