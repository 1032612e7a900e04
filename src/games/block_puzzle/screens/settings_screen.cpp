#include "games/block_puzzle/screens/settings_screen.h"

#include "datakit/cached_value_observed.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "shell/settings_rows.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

void SettingsScreen::Build(Node& root) {
  Node& page = style::Page(root, "Settings", [this] { OnBackButton(); });
  Node& list = style::ListCard(page);
  auto& sound = style::SwitchRow(list, "sound", "volume_up", "Sound");
  SettingsManager& settings = KerrowaApplication::Settings();
  sound.SetOnSilently(settings.GameOptions.Value()->SoundsEnable);
  sound.ValueChanged.Connect(*this, [&settings](bool on) {
    CachedValueObservedStatic::ChangeValue(
        settings.GameOptions, [on](GameOptionsData& data) { data.SoundsEnable = on; }, true);
  });
  style::LinkRow(list, "tutorial", "school", "How to play", [this] { OnClickReplayTutorial(); });
  SettingsRows::Support(style::ListCard(page), "Block Puzzle Support");
  SettingsRows::Version(page);
}

void SettingsScreen::OnClickReplayTutorial() {
  if (!IsActive()) return;
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::TutorialReplayed);
  GameTutorialController::ResetTutorial(GameLogic::TutorialMode::Game);
  HomeScreen::PushNewGameWithoutAD(
      {.Info = {.Mode = GameLogic::Mode::Basic}, .Tutorial = GameLogic::TutorialMode::Game, .ScreenName = "Settings"});
}

}  // namespace zen::BlockPuzzle
