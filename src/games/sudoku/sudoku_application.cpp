/*
 * Runs the life of the sudoku scene: it builds the shared services, opens the first screen,
 * forwards the back key and decides what a return from the background leads to. Creation must come
 * before start, because the screens reach the settings and sessions through services built in
 * OnCreate. A flow that starts a game first makes its session the active one and then calls
 * StartTheGame, which shows that session on the main screen and may follow with an interstitial.
 */
#include "games/sudoku/sudoku_application.h"

#include <algorithm>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "engine/canvas/input.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "games/sudoku/game_pause.h"
#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/screens/sudoku_lobby_screen.h"
#include "games/sudoku/screens/sudoku_main_screen.h"
#include "games/sudoku/screens/title_screen.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "games/sudoku/sudoku_sounds.h"
#include "games/sudoku/themes/theme_manager.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "shell/shell.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku {
namespace {

constexpr char kHintsKey[] = "Hints";
constexpr auto kNewGameAnimation = 1s;

// Gives the first screen on the stack that is a TScreen or derives from it, or null. The stack
// keeps the screen, so the pointer is for use at once and not for storing.
template <class TScreen>
TScreen* FindOnStack(const INavigation& navigation) {
  for (const auto& screen : navigation.Stack()) {
    if (auto* found = dynamic_cast<TScreen*>(screen.Get())) return found;
  }
  return nullptr;
}

}  // namespace

ThemeManager& SudokuApplication::ThemeManager() { return *Sudoku::ThemeManager::Instance(); }

// Without a stored value the count is 1. The clamp on reading turns a stored -1 into 0 and keeps a
// caller's "plus one" from overflowing.
int SudokuApplication::Hints() { return std::clamp(Slot<Preferences>().GetInt(kHintsKey, 1), 0, kLargestCount); }

void SudokuApplication::SetHints(int hints) { Slot<Preferences>().SetInt(kHintsKey, hints); }

// Replaces the count instead of adding to it: with 4 hints left and a starting count of 1, the new
// game begins with 1.
void SudokuApplication::AddNewGameHints() { SetHints(SudokuRemoteConfig::StartingHintCount()); }

void SudokuApplication::ApplyScreenDimming() {
  Slot<Device>().sleepTimeout =
      GameSettings().DisableScreenDimming() ? SleepTimeout::Never : SleepTimeout::SystemSetting;
}

void SudokuApplication::OnCreate() {
  BaseApplication::OnCreate();
  Localization::LoadTable();
  // Until this line the service accessors throw, since they unwrap an empty optional. The theme
  // manager is given the settings and so has to come after it.
  services_.emplace(ZentileSimpleStorage::Instance());
  GetNode().GetInChildren<Sudoku::ThemeManager>()->Initialize(GameSettings());
}

void SudokuApplication::AppStart() {
  BaseApplication::AppStart();
  SDK::Ads().Config().BannerPosition = BannerPosition::Top;
  Localization::SetLanguage("English");
  ShowFirstScreen();
  ApplyScreenDimming();
  Slot<Input>().SetMultiTouchEnabled(false);
  ValidateDailyChallengesFiles();
  BackButtonHandleEnabled = true;
}

bool SudokuApplication::IsFirstRun() {
  return SDK::Stats().FirstStartup() && !GameSessionManager().GetLastSimpleSession();
}

// Coming from the game select popup, the player gets the new game screen with no close button and
// so has to choose there. Any other trigger leads to the title screen's own choice.
void SudokuApplication::ShowFirstScreen() {
  if (Shell::Instance()->CurrentSubgameTrigger != SubgameTrigger::kGameSelectPopup) {
    TitleScreen::PushGameScreen(*Navigation());
    return;
  }
  Navigation()->Push<NewGameScreen>({.HasWarning = false,
                                     .HasRestartOption = false,
                                     .HasCloseButton = false,
                                     .PlaceOpenedFrom = NewGameScreenIntent::OpenedFrom::Lobby,
                                     .ScreenName = SudokuAnalytics::GameSelectPopupScreen});
}

void SudokuApplication::OnUpdate() {
  // The key also waits for navigation to accept input, so a back press does nothing while input is
  // locked.
  if (BackButtonHandleEnabled && Navigation()->InputEnabled()) ForwardBackKey();
}

void SudokuApplication::OnAppPause(bool paused) {
  if (paused) {
    // An ad sends the app to the background too, and its completion needs the screens as they are.
    const bool adShowing = SudokuAdManager::Instance()->AdShowingInProgress();
    minimizedTime_ = adShowing ? std::nullopt : std::optional(DateTime::UtcNow());
    Logs::Verbose("Sudoku goes to the background{}", adShowing ? " for an ad" : "");
    return;
  }
  // Taking the time out of the field counts each stay once. A return with no recorded pause, such
  // as the one after an ad, ends at the next line.
  const auto since = std::exchange(minimizedTime_, std::nullopt);
  if (!since || !Navigation()) return;
  const Seconds away = DateTime::UtcNow() - *since;
  Logs::Verbose("Sudoku is back after {:.0f} seconds", away.count());
  // The comparison is strict: with a timer of 3600, 3600 seconds away keep the screens and 3601
  // lead to the lobby. A lobby already on the stack is left alone.
  if (away > SudokuRemoteConfig::BackToLobbyTimer() && !FindOnStack<SudokuLobbyScreen>(*Navigation())) GoToLobby();
}

// Gives back the multi-touch that AppStart switched off for the board.
void SudokuApplication::OnDestroy() { Slot<Input>().SetMultiTouchEnabled(true); }

// The session stays with the session manager, so the game can still be continued from the lobby.
void SudokuApplication::GoToLobby() {
  Navigation()->PopEverything();
  if (const auto session = ActiveGameSession()) {
    SudokuAnalytics::LogGameEnded(*session, GameEndReason::Discontinue, SudokuAnalytics::MainScreen);
  }
  Navigation()->NavigateTo<SudokuLobbyScreen>();
}

// The session to play must be the active one before this call. A main screen already on the stack
// is reused and handed the session, so a restart does not build a second one.
void SudokuApplication::StartTheGame(ShowAd showAd, StartSound sound) {
  if (sound == StartSound::Played) PlaySound(Clips::newGameSoundEffect);
  auto* screen = FindOnStack<SudokuMainScreen>(*Navigation());
  if (screen) {
    Navigation()->PopTo<SudokuMainScreen>();
  } else {
    Navigation()->PopEverything();
    screen = &Navigation()->Push<SudokuMainScreen>();
  }
  screen->Initialize(ActiveGameSession());
  if (showAd == ShowAd::Yes) ShowNewGameInterstitial();
}

Routine SudokuApplication::ShowNewGameInterstitial() {
  GamePause::Begin();
  if (!SudokuRemoteConfig::ShowInterstitialBeforeNewGameAnimation()) {
    co_await Delay(kNewGameAnimation);
    // A screen that came and went meanwhile has ended the pause.
    GamePause::Begin();
  }
  // The end of the pause is handed over as the ad's completion, so the game stays paused until the
  // ad manager calls it.
  SudokuAdManager::Instance()->ShowInterstitial(GamePause::End);
}

}  // namespace zen::Sudoku
