/*
 * Sets up the block puzzle's services, chooses the first screen and turns opened notifications
 * into screens. OnCreate builds the saves and settings that the static accessors hand out, and
 * AppStart relies on them later, when it reads the tutorial state, fills the screen stack and
 * connects the handlers. The game's other classes reach the stored records through this object, so
 * nothing may ask for them before OnCreate has filled the services.
 */
#include "games/block_puzzle/kerrowa_application.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "ads/push/notification_data.h"
#include "ads/push/push_notifications_interface.h"
#include "datakit/cached_value_observed.h"
#include "engine/core/log.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/shipped_records.h"
#include "games/block_puzzle/rules/best_scores.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/idfa_helper.h"
#include "platform/network/game_server.h"
#include "shell/lobby/force_update_screen.h"
#include "ui/style/text.h"

namespace zen::BlockPuzzle {

bool KerrowaApplication::IsMainGameActive() {
  const auto& state = Saves().CurrentGameState.Value();
  // A stored state whose field is empty does not count as a game to continue.
  return state && !state->field.empty();
}

std::string KerrowaApplication::GetBackMainGameButtonName(std::optional<std::string> overrideNewGame,
                                                          std::optional<std::string> overrideContinue) {
  if (IsMainGameActive()) return overrideContinue.value_or(style::Translated("Common/Continue"));
  return overrideNewGame.value_or(style::Translated("Common/NewGame"));
}

bool KerrowaApplication::IsDebugMode() { return SDK::GameServer().DebugMode(); }

KerrowaApplication::Services::Services()
    : settings(ReadShippedRecord<GameOptionsConfig>("The default options"),
               ReadShippedRecord<FiguresConfig>("The figure catalogue")) {}

void KerrowaApplication::OnCreate() {
  BaseApplication::OnCreate();
  // Saves() and Settings() dereference this optional without a check, so it has to be filled
  // before their first use.
  services_.emplace();
  // The daily and other meta games start games, open the lobby and ask about the main game through
  // these three function pointers.
  MetaGames::Install({.startGame = &HomeScreen::PushNewGame,
                      .pushLobby = &HomeScreen::PushLobby,
                      .isMainGameActive = &KerrowaApplication::IsMainGameActive});
}

void KerrowaApplication::AppStart() {
  BaseApplication::AppStart();
  SDK::Ads().Config().BannerPosition = BannerPosition::Top;
  DebugOvelayEnable.OnChange().Connect(*this, [this](bool value) { OnChangeDebugOvelayEnable(value); });
  // The handler is also called directly, so that the overlay matches the initial value without
  // waiting for a change.
  OnChangeDebugOvelayEnable(DebugOvelayEnable.Value());

  // Instance() can return null and is dereferenced here, so the scene must contain a
  // KerrowaNavigation by this step.
  auto& navigation = *KerrowaNavigation::Instance();
  // The stack is emptied first, so the screen chosen below becomes its bottom one.
  navigation.PopEverything();
  // The order of the cases sets their priority: an unfinished tutorial comes before the lobby,
  // whatever the lobby setting says, and a classic game is started directly only when the lobby is
  // switched off.
  if (!GameTutorialController::IsFinished(GameLogic::TutorialMode::Game)) {
    GameIntent intent{
        .Info = {.Mode = GameLogic::Mode::Basic}, .Tutorial = GameLogic::TutorialMode::Game, .ScreenName = "App_Start"};
    HomeScreen::PushNewGameWithoutAD(std::move(intent));
  } else if (KerrowaConfig::GetLobbyBehaviour() != KerrowaConfig::LobbyVariant::NoLobby) {
    navigation.Push<HomeScreen>();
  } else {
    HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "App_Start"});
  }
  // Pushed last, so that it covers the first screen until the player updates.
  if (SDK::GameServer().ShowForceUpdatePopup()) navigation.Push<ForceUpdateScreen>();

  SDK::PushNotifications().OnPushNotificationOpened.Connect(
      *this, [this](const NotificationData& notification) { ProcessPushNotificationPayload(notification); });
  CachedValueObservedStatic::ChangeValue(
      Saves().StatsInfo, [](UserStats& stats) { ResetScoresForPeriods(stats, *Saves().UserInfo.Value()); }, true);
  // Each start sends one of the two events, depending on whether the advertising identifier equals
  // ZeroIDFA.
  KerrowaAnalytics::LogEvent(IDFAHelper::Get() == IDFAHelper::ZeroIDFA ? KerrowaAnalyticEvents::LAT
                                                                       : KerrowaAnalyticEvents::NOT_LAT);
}

// Returns false, and leaves the screens alone, when the action is missing, is not a string or is
// not one of the three known texts.
bool KerrowaApplication::ProcessPushNotificationPayload(const NotificationData& notification) {
  const auto action = notification.Payload.find(PushActionKey);
  if (action == notification.Payload.end() || !action->is_string()) return false;
  const auto text = action->get<std::string>();
  if (text == "dc_game_today") {
    const DateTime today = DateTime::Today();
    const auto& progress = KerrowaDailyChallengeManager::GetProgressByDate(today).GetDataValue();
    // A day already won leads to the lobby instead of being played again. A day without a record
    // counts as not won.
    if (progress && progress->Completed) {
      HomeScreen::PushLobby();
    } else {
      DailyCalendarScreen::OpenPlayGame(KerrowaDailyChallengeManager::GetChallengeByDate(today));
    }
    return true;
  }
  // Both actions open the classic mode and differ only in `NewGame`, which is true just for
  // "classic_game_new".
  if (text == "classic_game" || text == "classic_game_new") {
    HomeScreen::PushNewGameWithoutAD({.Info = {.Mode = GameLogic::Mode::Basic},
                                      .NewGame = text == "classic_game_new",
                                      .ScreenName = "Notification"});
    return true;
  }
  return false;
}

void KerrowaApplication::OnChangeDebugOvelayEnable(bool value) {
  // The overlay needs both the switch and debug mode. Debug mode is read only when this runs, at
  // start and when the switch changes.
  if (DebugOverlayObject) DebugOverlayObject->SetActive(value && IsDebugMode());
}

}  // namespace zen::BlockPuzzle
