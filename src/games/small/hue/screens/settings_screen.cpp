/*
 * Builds the hue puzzle's settings page from the shared one, with a back action that closes the
 * screen, and logs its opening, its closing and changes of the sound switch; the sound setting
 * itself is not written here.
 */
#include "games/small/hue/screens/settings_screen.h"

#include "games/small/common/settings_page.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::HuePuzzle {

void SettingsScreen::Build(Node& root) {
  auto& sound = Small::SettingsPage(root, {.back = [this] { Close(); }, .supportSubject = "Hue Puzzle Support"});
  sound.ValueChanged.Connect(*this, [](bool on) {
    SDK::Analytics().LogEvent(on ? AnalyticEvents::SettingsSoundOn : AnalyticEvents::SettingsSoundOff);
  });
}

void SettingsScreen::OnScreenLoading() { SDK::Analytics().LogEvent(AnalyticEvents::SettingsOpen); }

void SettingsScreen::OnClose() {
  UIScreen::OnClose();
  SDK::Analytics().LogEvent(AnalyticEvents::SettingsClose);
}

}  // namespace zen::HuePuzzle
