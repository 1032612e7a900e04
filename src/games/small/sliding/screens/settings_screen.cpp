#include "games/small/sliding/screens/settings_screen.h"

#include "games/small/common/settings_page.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/screens/tutorial_screen.h"
#include "games/small/sliding/views/look_switch.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::SlidingPuzzle {

void SettingsScreen::Build(Node& root) {
  const auto settings = Small::SettingsPage(root, [this] { Close(); });
  if (!Looks::IsPictureMode()) {
    auto& toggle = LookSwitch(settings.list, Looks::UseColorSlide());
    toggle.ValueChanged.Connect(*this, [&toggle](bool on) {
      GameController::Instance()->SwitchGameMode(on);
      // The controller may have refused.
      toggle.SetOnSilently(Looks::UseColorSlide());
    });
  }
  Small::RulesRow(settings.list, [this] { OnClickRules(); });
}

void SettingsScreen::OnClickRules() {
  Close();
  Navigation->Push<TutorialScreen>({.ButtonText = "CONTINUE"});
}

}  // namespace zen::SlidingPuzzle
