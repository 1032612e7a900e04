/*
 * Leads players into and out of games, and draws the home screen that offers those ways. The
 * static methods work on the shared navigation stack, so other screens can call them too. A main
 * game passes from its button through PushNewGame and an interstitial request to
 * PushNewGameWithoutAD, which clears the stack and picks the screen. The home screen is built for
 * one variant, and blocks which that variant lacks leave their references empty. Refresh then
 * brings the built blocks up to date, on loading and on each resume.
 */
#include "games/block_puzzle/screens/home_screen.h"

#include "ads/manager/ad_manager.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/month_oldest_info.h"
#include "games/block_puzzle/rules/daily_challenge_rules.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/daily/collections_screens.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/daily/daily_progress_view.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/minigame/minigame_area_controller.h"
#include "games/block_puzzle/screens/settings_screen.h"
#include "games/block_puzzle/screens/stats_screen.h"
#include "games/block_puzzle/views/board_emblem.h"
#include "games/block_puzzle/views/displayers.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "ui/navigation/simple_popup.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;
using style::Translated;
using style::Type;
namespace Events = KerrowaAnalyticEvents;

}  // namespace

// The ways into and out of games.

void HomeScreen::PushNewGame(GameIntent intent) {
  // The test comes first, so a refused rescue game is not reported to the shell and asks for no
  // interstitial.
  if (intent.Info.Mode == GameLogic::Mode::Granny) {
    Log::Error("The rescue game has no game screen here: the start is refused");
    return;
  }
  // A continued game leaves NewGame unset and is not reported as a start. The flag is read before
  // intent is moved into the callback below.
  if (intent.NewGame) Shell::Instance()->ReportGameStart();
  SDK::Ads().ShowInterstitial("kerrowa", [intent = std::move(intent)] { PushNewGameWithoutAD(intent); });
}

void HomeScreen::PushNewGameWithoutAD(GameIntent intent) {
  const auto navigation = KerrowaNavigation::Instance();
  if (!navigation) return;
  const GameLogic::Mode mode = intent.Info.Mode;
  // The mode is checked before the stack is emptied; in the other order a refused start would
  // leave the player with no screen.
  if (mode != GameLogic::Mode::Basic && mode != GameLogic::Mode::StarCollect) {
    Log::Error("A game of mode {} has no game screen here: the start is refused", static_cast<int>(mode));
    return;
  }
  navigation->PopEverything();
  // The mode is decided first and the tutorial second. StarCollect opens the daily tutorial for
  // TutorialMode::DailyChallenge and the daily game for any other value, while Basic opens the
  // scripted tutorial for TutorialMode::Game and the plain game otherwise.
  if (mode == GameLogic::Mode::StarCollect) {
    if (intent.Tutorial == GameLogic::TutorialMode::DailyChallenge) {
      navigation->Push<DailyChallengeTutorialScreen>(std::move(intent));
    } else {
      navigation->Push<GameDailyScreen>(std::move(intent));
    }
  } else if (intent.Tutorial == GameLogic::TutorialMode::Game) {
    navigation->Push<GameScreenTutorial>(std::move(intent));
  } else {
    navigation->Push<GameScreen>(std::move(intent));
  }
}

void HomeScreen::PushLobby() {
  const auto navigation = KerrowaNavigation::Instance();
  if (!navigation) return;
  // The whole stack goes, so a game and any end screen or popup above it are removed together and
  // home becomes the only screen.
  navigation->PopEverything();
  navigation->Push<HomeScreen>();
}

void HomeScreen::LoadDailyChallenge() {
  if (!GameTutorialController::IsFinished(GameLogic::TutorialMode::DailyChallenge)) {
    if (!MonthOldestInfo::IsDailyGemsAvailable()) {
      // The tutorial goes straight to PushNewGameWithoutAD, so it shows no interstitial and
      // reports no game start. The provider in the intent supplies its game components, and the
      // return keeps today's challenge from opening as well.
      PushNewGameWithoutAD({.Info = {.Mode = GameLogic::Mode::StarCollect,
                                     .GameLogicComponentsProvider = std::make_shared<DailyChallengeTutorialProvider>()},
                            .Tutorial = GameLogic::TutorialMode::DailyChallenge,
                            .ScreenName = "Lobby"});
      return;
    }
    // A player who already has gems is taken past the tutorial, and falls through to today's
    // challenge in the same click.
    GameTutorialController::SkipTutorial(GameLogic::TutorialMode::DailyChallenge);
  }
  // Taken once, so that the progress and the challenge belong to the same day even if midnight
  // passes between the calls.
  const DateTime today = DateTime::Today();
  const auto progress = KerrowaDailyChallengeManager::GetProgressByDate(today).GetDataValue();
  // Read before the game is opened, because opening it may change the state. Missing progress or a
  // missing state counts as not active, so the event logged below is then the start and not the
  // continue one.
  const bool active = progress && progress->State && progress->State->IsActiveState();
  DailyCalendarScreen::OpenPlayGame(KerrowaDailyChallengeManager::GetChallengeByDate(today));
  KerrowaAnalytics::LogEventLobby(active ? Events::DailyChallengeContinueFromLobby
                                         : Events::DailyChallengeStartFromLobby);
}

void HomeScreen::AskToQuitAndroid() {
  if (const auto navigation = KerrowaNavigation::Instance()) {
    // The popup's action captures nothing, so it does not depend on the screen that asked. The
    // game screen also calls this when the configuration has no lobby.
    navigation->Push<SimplePopup>({.HasNoButton = true,
                                   .Title = Translated("Home/LeaveTitle"),
                                   .Message = Translated("Home/LeaveMessage"),
                                   .YesButtonText = Translated("Home/Quit"),
                                   .NoButtonText = Translated("Common/Stay"),
                                   .YesButtonAction = [] { Slot<FrameLoop>().RequestQuit(); }});
  }
}

// The screen.

std::optional<ScreenTemplate> HomeScreen::ScreenTemplateOverride(const EmptyIntent&) const {
  Variant variant = KerrowaConfig::GetLobbyBehaviour();
  // The home screen can be pushed even when the configuration names no lobby, and then takes the
  // plain Lobby layout.
  if (variant == Variant::NoLobby) variant = Variant::Lobby;
  // A screen that already has the wanted variant asks for no template, which ends the replacement.
  // A default HomeScreen holds Lobby: if the configuration says LobbyMetagame it asks for a screen
  // of that variant, and that one returns nullopt here.
  if (variant == variant_) return std::nullopt;
  return ScreenTemplate::Of<HomeScreen>(variant);
}

void HomeScreen::Build(Node& root) {
  Node& page = style::Page(root);
  const auto bar = style::TopBar(page);
  style::IconButton(bar.leading, "home", "home", [this] { OnClickLobbyButton(); });
  style::IconButton(bar.trailing, "statistics", "leaderboard", [this] { OnClickStatsButton(); });
  style::IconButton(bar.trailing, "settings", "settings", [this] { OnClickSettingsButton(); });

  Node& head = style::Column(page, {.spacing = style::kGap});
  style::Spacer(head);
  BoardEmblem(head);
  style::Text(head, "Block Puzzle", Type::Title);
  BestScoreLine(head);
  style::Spacer(head);
  // The head takes the spare height, which pushes the daily card and the play buttons to the foot
  // of the page.
  style::Sized(head, {.flexibleHeight = 1});

  // Must come before BuildPlayButtons, which hands its buttons to minigameArea_ if there is one.
  if (variant_ == Variant::LobbyMinigame) minigameArea_ = style::Column(page, {}).Add<MinigameAreaController>();
  if (variant_ != Variant::Lobby) BuildDailyCard(page);
  BuildPlayButtons(page);
}

// Builds two alternative groups, continue with new game, and play alone. Refresh shows one of
// them, depending on whether a main game is active.
void HomeScreen::BuildPlayButtons(Node& parent) {
  Node& buttons = style::Column(parent, {.spacing = style::kSmallGap});
  Node& whileActive = style::Column(buttons, {.spacing = style::kSmallGap});
  Node& continueButton = style::PillButton(
                             whileActive, "continue", style::Term("Common/Continue"),
                             [this] { OnClickContinueButton(); }, style::Emphasis::Main, "play_arrow")
                             .node;
  style::PillButton(
      whileActive, "new game", style::Term("Common/NewGame"), [this] { OnClickPlayNewGameButton(); },
      style::Emphasis::Secondary);
  activeGameAvailable_ = whileActive;
  Node& otherwise = style::Column(buttons, {.spacing = style::kSmallGap});
  Node& newGameButton = style::PillButton(
                            otherwise, "play", style::Term("Common/Play"), [this] { OnClickPlayNewGameButton(); },
                            style::Emphasis::Main, "play_arrow")
                            .node;
  newGameOnly_ = otherwise;
  // Both main buttons are passed, since either may be the visible one after a Refresh.
  if (minigameArea_) minigameArea_->SetButtonsToGlow(continueButton, newGameButton);
}

// Sets the four daily references together, so Refresh can test one of them for the whole card. The
// play column and the won row are alternatives, of which Refresh shows one.
void HomeScreen::BuildDailyCard(Node& parent) {
  Node& card = style::Column(parent, {.spacing = style::kSmallGap, .padding = Insets::All(style::kGap)});
  card.SetName("daily");
  style::Raise(card);
  Node& heading = style::Row(card, {.spacing = style::kSmallGap});
  style::Symbol(heading, "diamond", Tone::Accent, Dp(28));
  Node& texts = style::Widen(style::Column(heading, {}));
  style::Left(style::Text(texts, style::Term("Daily/Card"), Type::Heading));
  style::Left(style::Text(texts, style::Term("Daily/CardHint"), Type::Caption, Tone::SoftInk));
  calendarViewButton_ =
      style::IconButton(
          heading, "calendar", "event", [this] { OnClickDailyCalendarButton(); }, style::Emphasis::Quiet)
          .node;
  gemsCollectionButton_ =
      style::IconButton(
          heading, "collections", "auto_awesome", [this] { OnClickCollectionsButton(); }, style::Emphasis::Quiet)
          .node;
  // The month's wins against its gems, where the lobby collects them.
  if (variant_ == Variant::LobbyMetagame || variant_ == Variant::LobbyMinigame) {
    monthProgress_ = style::Sized(card.AddChild("month progress"), {.height = Dp(84)}).Add<DailyProgressView>();
  }
  Node& play = style::Column(card, {});
  style::PillButton(
      play, "daily", style::Term("Common/PlayToday"), [this] { OnClickDailyButton(); }, style::Emphasis::Secondary);
  dailyChallengeAvailable_ = play;
  Node& done = style::Row(card, {.spacing = Dp(6)});
  style::Symbol(done, "check_circle", Tone::Accent, Dp(20));
  style::Text(done, style::Term("Daily/Won"), Type::Body, Tone::SoftInk);
  dailyDone_ = done;
}

void HomeScreen::OnScreenLoading() {
  Refresh();
  // Logged on loading only; a return to this screen refreshes it without a second lobby event.
  KerrowaAnalytics::LogEventLobby(Events::Lobby);
}

void HomeScreen::OnResume() {
  BackwardScreen::OnResume();
  // The active game, the day's challenge and the gems may have changed while another screen lay on
  // top.
  Refresh();
}

void HomeScreen::Refresh() {
  lobbyTime_ = DateTime::Now();
  const bool active = KerrowaApplication::IsMainGameActive();
  activeGameAvailable_->SetActive(active);
  newGameOnly_->SetActive(!active);
  if (minigameArea_) minigameArea_->MinigameSetup();
  if (monthProgress_) monthProgress_->Refresh(true);
  // Without the daily card the references used below are empty as well, so the plain Lobby variant
  // stops here.
  if (!dailyChallengeAvailable_) return;
  const bool available = KerrowaDailyChallengeManager::GameAvailableToday();
  dailyChallengeAvailable_->SetActive(available);
  dailyDone_->SetActive(!available);
  // Until daily gems are available, the calendar and collections buttons stay hidden.
  const bool gems = MonthOldestInfo::IsDailyGemsAvailable();
  gemsCollectionButton_->SetActive(gems);
  calendarViewButton_->SetActive(gems);
}

void HomeScreen::OnClickContinueButton() {
  if (!IsActive()) return;
  // NewGame is left unset, which is what sets this apart from the new game button.
  PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Lobby"});
  // The push may already have emptied the stack, this screen included, so what follows it uses no
  // member.
  KerrowaAnalytics::LogEventLobby(Events::GameContinueFromLobby);
}

// Serves both the new game button beside continue and the single play button.
void HomeScreen::OnClickPlayNewGameButton() {
  if (!IsActive()) return;
  PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .NewGame = true, .ScreenName = "Lobby"});
  KerrowaAnalytics::LogEventLobby(Events::GameStartFromLobby);
}

void HomeScreen::OnClickGrannyButton() {
  if (!IsActive()) return;
  PushNewGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true, .ScreenName = "Lobby"});
  KerrowaAnalytics::LogEventLobby(Events::MinigameStartFromLobby);
}

void HomeScreen::OnClickDailyButton() {
  if (IsActive()) LoadDailyChallenge();
}

void HomeScreen::OnClickDailyCalendarButton() {
  if (IsActive()) GetNavigation()->Push<DailyCalendarScreen>({.isDebug = false});
}

void HomeScreen::OnClickCollectionsButton() {
  if (IsActive()) GetNavigation()->Push<PopupCollectionsScreen>();
}

void HomeScreen::OnClickStatsButton() {
  if (IsActive()) GetNavigation()->Push<PopupStatsScreen>();
}

void HomeScreen::OnClickSettingsButton() {
  if (IsActive()) GetNavigation()->Push<SettingsScreen>();
}

void HomeScreen::OnClickLobbyButton() {
  // Leaves through the shell's own lobby, unlike PushLobby, which opens this home screen. The back
  // key takes the same way.
  if (IsActive()) Shell::Instance()->GoToLobby();
}

}  // namespace zen::BlockPuzzle
