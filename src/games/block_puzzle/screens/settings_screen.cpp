/*
 * Builds the settings page and keeps its switches in step with the stored game options. A flipped
 * switch writes through ChangeOptions, and the options' change signal brings the switches up to
 * date in OnOptionsUpdate. What the page offers for a running game depends on a GameScreen being
 * in the scene, which is looked up afresh at each use. Restarting and resetting the score ask
 * first in a popup and act from its Yes action, while replaying the tutorial starts at once.
 */
#include "games/block_puzzle/screens/settings_screen.h"

#include <memory>

#include "datakit/cached_value_observed.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/screens/meta/language_select_screen.h"
#include "games/block_puzzle/screens/popups.h"
#include "games/block_puzzle/screens/stats_screen.h"
#include "platform/device/build_number.h"
#include "shell/debug/debug_info_screen.h"
#include "shell/settings_rows.h"
#include "ui/sound/sound_manager.h"

namespace zen::BlockPuzzle {
namespace {

using style::Term;

// Takes an edit rather than a whole value, so each switch alters its own field and leaves the
// other options as they are.
void ChangeOptions(const std::function<void(GameOptionsData&)>& change) {
  // With newer-checking, so that the change is stored and heard.
  CachedValueObservedStatic::ChangeValue(KerrowaApplication::Settings().GameOptions, change, true);
}

}  // namespace

std::string SettingsScreen::GetVersion() {
  return fmt::format("{} ({})", Slot<Device>().appVersion, BuildNumber::GetBuildNumber());
}

// Gives the first game screen found in the scene, or null when there is none, so callers must test
// it. The pointer is raw: code that runs later has to hold it in a Ref, as AskNewGameAction does,
// or look it up again.
GameScreen* SettingsScreen::FindGameScreen() {
  const auto screens = Slot<Stage>().Scene().GetAllInChildren<GameScreen>();
  return screens.empty() ? nullptr : screens.front();
}

void SettingsScreen::Build(Node& root) {
  Node& page = style::ScrollColumn(style::Page(root, Term("Settings/Title"), [this] { OnBackButton(); }));
  Node& switches = style::ListCard(page);
  soundsToggle_ = style::SwitchRow(switches, "sound", "volume_up", Term("Settings/Sound"));
  musicToggle_ = style::SwitchRow(switches, "music", "music_note", Term("Settings/Music"));
  notificationsToggle_ = style::SwitchRow(switches, "notifications", "notifications", Term("Settings/Notifications"));

  // A game under way can be started anew or learnt again; without one these rows are gone, card and all.
  Node& running = style::ListCard(page);
  restartGameState_ = style::LinkRow(running, "restart", "replay", Term("Settings/Restart"), [this] {
                        OnClickNewGameButton();
                      }).GetNode();
  tutorialState_ = style::LinkRow(running, "tutorial", "school", Term("Settings/Tutorial"), [this] {
                     OnClickPlayTutorialButton();
                   }).GetNode();
  runningGame_ = running;

  Node& game = style::ListCard(page);
  style::LinkRow(game, "statistics", "bar_chart", Term("Settings/Statistics"), [this] {
    if (IsActive()) GetNavigation()->Push<PopupStatsScreen>();
  });
  style::LinkRow(game, "language", "language", Term("Settings/Language"), [this] {
    if (IsActive()) GetNavigation()->Push<LanguageSelectScreen>();
  });
  style::LinkRow(game, "reset", "restart_alt", Term("Settings/ResetScore"), [this] { OnClickResetScoreButton(); });

  SettingsRows::Support(style::ListCard(page), "Block Puzzle Support",
                        {.contact = style::Term("Settings/ContactUs"),
                         .terms = style::Term("Settings/Terms"),
                         .privacy = style::Term("Settings/Privacy")});
  Label& version = SettingsRows::Version(page);
  version.SetText(ReplaceAll(versionMask, "%", GetVersion()));
  style::Pressable(version.GetNode(), [this] { OnClickTryOpenDebugButton(); });
}

void SettingsScreen::OnScreenLoading() {
  // Tied to this screen: the subscription ends with it.
  KerrowaApplication::Settings().GameOptions.OnChangeObserved().Connect(*this, [this] { OnOptionsUpdate(); });
  // Fills the switches at opening, without waiting for a change of the options. It runs before the
  // ValueChanged handlers are connected below.
  OnOptionsUpdate();
  const GameScreen* game = FindGameScreen();
  // Without a game screen, or with one in Granny mode, both rows and their card are hidden.
  const bool restartable = game && game->Intent().Info.Mode != GameLogic::Mode::Granny;
  restartGameState_->SetActive(restartable);
  tutorialState_->SetActive(restartable);
  runningGame_->SetActive(restartable);
  soundsToggle_->ValueChanged.Connect(*this, [](bool on) {
    ChangeOptions([on](GameOptionsData& data) { data.SoundsEnable = on; });
    KerrowaAnalytics::LogEvent(on ? "Settings_SoundOn" : "Settings_SoundOff");
  });
  musicToggle_->ValueChanged.Connect(
      *this, [](bool on) { ChangeOptions([on](GameOptionsData& data) { data.MusicEnable = on; }); });
  notificationsToggle_->ValueChanged.Connect(
      *this, [](bool on) { ChangeOptions([on](GameOptionsData& data) { data.NotificationsEnable = on; }); });
  KerrowaAnalytics::LogEvent("Settings_Open");
}

void SettingsScreen::OnClose() {
  BackwardScreen::OnClose();
  KerrowaAnalytics::LogEvent("Settings_Close");
}

// Runs from the options' change signal and once at loading. internalUpdate_ marks a pass under
// way, and a nested call is logged and dropped instead of recursing.
void SettingsScreen::OnOptionsUpdate() {
  if (internalUpdate_.Active()) {
    Log::Error("Duplicate OptionsUpdate Process!!!111");
    return;
  }
  internalUpdate_.Activate();
  // Clears the mark on every way out of the function. If it stayed active, all later updates would
  // be refused.
  const ScopeExit release([this] { internalUpdate_.Dispose(); });
  const auto& options = *KerrowaApplication::Settings().GameOptions.Value();
  // Set silently so that the ValueChanged handlers do not write the same options back and set off
  // another update.
  soundsToggle_->SetOnSilently(options.SoundsEnable);
  musicToggle_->SetOnSilently(options.MusicEnable);
  notificationsToggle_->SetOnSilently(options.NotificationsEnable);
}

// The body lives in this source file, so a T used from another one needs an explicit instantiation
// here.
template <class T>
void SettingsScreen::AskNewGameAction(GameIntent intent) {
  Ref<GameScreen> game = FindGameScreen();
  SimplePopupIntent question{.HasNoButton = true,
                             .TitleKey = "Settings/RestartTitle",
                             .MessageKey = "Settings/RestartMessage",
                             .YesButtonTextKey = "Settings/Yes",
                             .NoButtonTextKey = "Settings/No"};
  // Captures the game and the intent but not this screen, so the action does not need the settings
  // to be open still. The game may be gone by the time Yes is tapped, hence the test inside.
  question.YesButtonAction = [game, intent = std::move(intent)] {
    if (game) {
      // The old game's end is logged before the new one is pushed, while its mode can still be
      // read from its screen.
      game->GameController().LoggingGameEnd({.Reason = GameEndReason::Discontinue, .Mode = game->Intent().Info.Mode});
    }
    HomeScreen::PushNewGame(intent);
    KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameRestart);
  };
  GetNavigation()->template ShowPopup<T>(std::move(question));
}

void SettingsScreen::OnClickNewGameButton() {
  if (!IsActive()) return;
  const GameScreen* game = FindGameScreen();
  // Copies the running game's intent, so the new game keeps its mode and the running one's intent
  // stays untouched. Without a game it starts from a default intent.
  GameIntent intent = game ? game->Intent() : GameIntent{};
  intent.NewGame = true;
  intent.ScreenName = "Settings";
  AskNewGameAction<PopupStartNewGameScreen>(std::move(intent));
}

void SettingsScreen::OnClickResetScoreButton() {
  if (!IsActive()) return;
  SimplePopupIntent question{.HasNoButton = true,
                             .TitleKey = "Settings/ResetTitle",
                             .MessageKey = "Settings/ResetMessage",
                             .YesButtonTextKey = "Settings/Yes",
                             .NoButtonTextKey = "Settings/No"};
  // Tied to this screen, unlike the restart action, because ResetScore is a member and needs the
  // screen when Yes is tapped.
  question.YesButtonAction = Tied(*this, [this] { ResetScore(); });
  GetNavigation()->ShowPopup<PopupResetStatsScreen>(std::move(question));
}

// Clears the stored data first and then brings the open screens up to date from it. The order
// matters, as a screen refreshed earlier could show the old values again.
Task<> SettingsScreen::ResetScore() {
  auto& saves = KerrowaApplication::Saves();
  saves.CurrentGameState.Save(std::make_shared<GameStateBlocks>());
  // Only MaxScore is changed; the rest of the user data stays.
  CachedValueObservedStatic::ChangeValue(saves.UserInfo, [](UserData& user) { user.MaxScore = 0; }, true);
  co_await KerrowaDailyChallengeManager::ClearProgresses();
  // Looked up after the wait above, since a pointer taken before it could dangle if the game
  // screen closed in the meantime.
  if (GameScreen* game = FindGameScreen()) {
    const auto& stored = game->Intent().State;
    // Both the stored holder and its value may be null. In either case the field gets a fresh
    // state of the same mode, so a StarCollect game stays a StarCollect game.
    game->GameController().SetupGameField(
        stored && stored->Value() ? stored->Value() : std::make_shared<GameStateBlocks>(game->Intent().Info.Mode),
        false);
  }
  for (HomeScreen* home : Slot<Stage>().Scene().GetAllInChildren<HomeScreen>()) home->Refresh();
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::HighScoreCleared);
}

void SettingsScreen::OnClickPlayTutorialButton() {
  if (!IsActive()) return;
  // The basic game's tutorial is the default, also when no game is running. Only a running
  // StarCollect game switches the mode, the provider and the tutorial kind, and these three have
  // to change together.
  GameIntent intent{
      .Info = {.Mode = GameLogic::Mode::Basic}, .Tutorial = GameLogic::TutorialMode::Game, .ScreenName = "Settings"};
  if (GameScreen* game = FindGameScreen()) {
    game->GameController().LoggingGameEnd({.Reason = GameEndReason::Discontinue, .Mode = game->Intent().Info.Mode});
    if (game->Intent().Info.Mode == GameLogic::Mode::StarCollect) {
      intent.Info = {.Mode = GameLogic::Mode::StarCollect,
                     .GameLogicComponentsProvider = std::make_shared<DailyChallengeTutorialProvider>()};
      intent.Tutorial = GameLogic::TutorialMode::DailyChallenge;
    }
  }
  // Must precede the push, which moves the intent away; its Tutorial field is still needed here.
  GameTutorialController::ResetTutorial(intent.Tutorial);
  HomeScreen::PushNewGameWithoutAD(std::move(intent));
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::TutorialReplayed);
}

void SettingsScreen::OnClickTryOpenDebugButton() {
  // Counts taps even when nothing opens, and is not reset while the screen lives. Taps one to six
  // return below; the seventh passes, as 7 < 7 is false, and so does each later one. In debug mode
  // the first tap is enough.
  ++tryingOpenDebugCounter_;
  if (tryingOpenDebugCounter_ < kDebugTaps && !KerrowaApplication::IsDebugMode()) return;
  if (IsActive()) GetNavigation()->Push<DebugInfoScreen>();
}

}  // namespace zen::BlockPuzzle
