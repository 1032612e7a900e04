/*
 * Fills the shared settings page with a way back, the rules and, for number tiles, the switch of
 * the look. The actions are handed over as callbacks, which act on this screen, the navigation or
 * the game controller.
 */
#include "games/small/sliding/screens/settings_screen.h"

#include "games/small/common/settings_page.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/screens/tutorial_screen.h"
#include "games/small/sliding/views/look_switch.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::SlidingPuzzle {

void SettingsScreen::Build(Node& root) {
  Small::SettingsPage(root, {.back = [this] { Close(); },
                             .switches = [this](Node& list) { BuildLookSwitch(list); },
                             .rules = [this] { OnClickRules(); }});
}

void SettingsScreen::BuildLookSwitch(Node& list) {
  // The pictures have one look.
  if (Looks::IsPictureMode()) return;
  auto& toggle = LookSwitch(list, Looks::UseColorSlide());
  // The toggle has already moved when this runs, so it is set again from the look in force: turned
  // on while the controller keeps plain numbers, it goes back to off.
  toggle.ValueChanged.Connect(*this, [&toggle](bool on) {
    GameController::Instance()->SwitchGameMode(on);
    // The controller may have refused.
    toggle.SetOnSilently(Looks::UseColorSlide());
  });
}

void SettingsScreen::OnClickRules() {
  Close();
  Navigation->Push<TutorialScreen>({.ButtonText = "CONTINUE"});
}

}  // namespace zen::SlidingPuzzle
