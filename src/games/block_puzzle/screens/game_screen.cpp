/*
 * Builds the board screen, starts the game on it and carries a finished game to its end screen.
 * Build makes the views and gathers them into views_, from which OnScreenLoading makes the game
 * controller. When the controller reports the end of the game, the result is stored in final_ and
 * control passes through an animation and an interstitial request to PushGameEndScreen. The daily
 * and tutorial screens override single steps of this path, such as the header, the caption text or
 * the end screen. Gaining and losing focus switch the banner and the controller together.
 */
#include "games/block_puzzle/screens/game_screen.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/layers.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "games/block_puzzle/screens/end_game_animation_screen.h"
#include "games/block_puzzle/screens/end_game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/screens/popups.h"
#include "games/block_puzzle/screens/settings_screen.h"
#include "games/block_puzzle/views/board_sounds.h"
#include "games/block_puzzle/views/displayers.h"
#include "platform/core/sdk.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;
using style::Translated;
using style::Type;

constexpr float kSlotsHeight = Dp(128);
/// The figure's lowest brick stands this far above the finger, in the slot's units.
constexpr float kFingerGap = Dp(64);

// The GemCounter sits on the header itself and is handed the label and the gem's node, so both
// must exist before it is added. Callers keep the returned counter in gemsCounter_, from where
// Build passes it on with the other views.
Ref<GemCounter> BuildGemHeader(Node& header) {
  Node& row = style::Row(header, {.spacing = Dp(8), .justify = Justify::Center});
  row.SetName("gems");
  Node& gem = row.AddChild("gem");
  style::Sized(gem, {.width = Dp(36), .height = Dp(36)});
  CreateGemForMonth(DateTime::UtcNow().Month(), gem);
  Label& count = style::Text(row, "0/0", Type::Score);
  count.GetNode().SetName("gem count");
  style::Text(header, style::Term("Game/CollectTheGems"), Type::Caption, Tone::SoftInk);
  return header.Add<GemCounter>(count, gem);
}

}  // namespace

void GameScreen::Build(Node& root) {
  Node& page = style::Page(root, style::BannerRoom::Kept);
  const auto bar = style::TopBar(page);
  multigameHomeButton_ = style::IconButton(bar.leading, "home", "home", [this] { OnClickHomeButton(); }).node;
  // The mode comes from a virtual method, so one Build serves the plain, daily and tutorial
  // screens.
  if (TutorialModeOfTemplate() == GameLogic::TutorialMode::None) {
    style::IconButton(bar.trailing, "settings", "settings", [this] { OnClickSettingsButton(); });
  } else {
    style::PillButton(
        bar.trailing, "skip", style::Term("Tutorial/Skip"), [this] { OnClickSkipTutorial(); },
        style::Emphasis::Secondary);
  }

  Node& header = style::Column(page, {.spacing = Dp(2)});
  header.SetName("header");
  BuildHeader(header);

  // Without a tutorial caption_ stays empty, which is why the text steps test it before use.
  if (TutorialModeOfTemplate() != GameLogic::TutorialMode::None) {
    Label& caption = style::Paragraph(page, "", Type::Strong, Tone::Ink);
    caption.GetNode().SetName("tutorial text");
    caption_ = caption.GetNode();
  }

  Node& middle = style::Sized(page.AddChild("middle"), {.flexibleWidth = 1, .flexibleHeight = 1});
  middle.Add<ColumnLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  middleContainer_ = middle;
  Node& board = style::BoardArea(middle, "board");
  auto& boardView = board.Add<BoardView>();

  // The slots have a fixed height while the middle is flexible, so a taller page gives its extra
  // room to the board's area.
  Node& slots = style::Sized(style::EvenRow(page, 0), {.height = kSlotsHeight});
  slots.SetName("slots");
  std::vector<Ref<FigureController>> controllers;
  for (int slot = 0; slot < 3; ++slot) {
    Node& area = slots.AddChild("slot/" + std::to_string(slot));
    auto& controller = area.Add<FigureController>();
    controller.verticalOffset = kFingerGap;
    controller.middleContainer = middle;
    controllers.emplace_back(controller);
  }
  // Gathered last, because BuildHeader sets gemsCounter_ and the loop fills the controllers. With
  // the score header gemsCounter_ is still empty here.
  views_ = {.board = boardView, .slots = std::move(controllers), .gemsCounter = gemsCounter_};
}

void GameScreen::BuildHeader(Node& header) {
  Label& score = style::Text(header, "0", Type::Score);
  score.GetNode().SetName("score");
  score.GetNode().Add<ScoreCurrencyDisplayer>();
  BestScoreLine(header);
}

void GameScreen::OnScreenLoading() {
  Node& root = GetNode();
  // The controller takes views_ as Build left it, so Build must have run before this.
  auto& controller = root.Add<GameControllerBlocks>(views_, Intent());
  controller_ = controller;
  tutorial_ = root.Add<GameTutorialController>(TutorialModeOfTemplate());
  controller.GameOver.Connect(*this, [this](const GameLogic::GameFinalResult& result) {
    // Stored before the push, because the daily game reads Final().Success there to choose its
    // animation.
    final_ = result;
    PushGameEndAnimation();
  });
  tutorial_->ChangeScene.Connect(*this, [this](int scene) { OnTutorialTextStep(scene); });
  BoardSounds::Attach(controller);
  // Read once and kept, so that both back handlers decide by the same value.
  noLobbyValue_ = KerrowaConfig::GetLobbyBehaviour() == KerrowaConfig::LobbyVariant::NoLobby;
  if (multigameHomeButton_) multigameHomeButton_->SetActive(true);
  // Comes last because it enables the game through controller_, which is empty until it is set
  // above.
  OnFocusScreenEnter();
}

Vec2 GameScreen::MiddleContainerTopInWorldSpace() const { return middleContainer_->WorldRect().max; }

void GameScreen::OnResume() {
  BackwardScreen::OnResume();
  OnFocusScreenEnter();
}

void GameScreen::OnSuspend() {
  BackwardScreen::OnSuspend();
  OnFocusScreenLost();
}

void GameScreen::OnClose() {
  BackwardScreen::OnClose();
  OnFocusScreenLost();
}

// A tutorial runs without the banner. The controller is tested because focus can only enable it
// once OnScreenLoading has made it.
void GameScreen::OnFocusScreenEnter() {
  if (IsTutorialEnable()) {
    SDK::Ads().HideBanner();
  } else {
    SDK::Ads().ShowBanner(BannerPosition::Top);
  }
  if (controller_) controller_->EnabledState.SetValue(true);
}

void GameScreen::OnFocusScreenLost() {
  SDK::Ads().HideBanner();
  if (controller_) controller_->EnabledState.SetValue(false);
}

// With a lobby this hands over to OnClickBackButton, and without one that method hands over to
// this. The calls do not circle, since both test the same flag: false ends in the lobby, true in
// the question whether to quit.
void GameScreen::OnBackButton() {
  if (!IsActive() || AdShowingInProgress()) return;
  if (noLobbyValue_) {
    HomeScreen::AskToQuitAndroid();
  } else {
    OnClickBackButton();
  }
}

void GameScreen::OnClickBackButton() {
  if (!IsActive()) return;
  if (noLobbyValue_) {
    // The call is virtual, so in a tutorial it leads to the skip popup instead of the quit
    // question.
    OnBackButton();
  } else {
    HomeScreen::PushLobby();
  }
}

void GameScreen::OnClickHomeButton() {
  if (!IsActive()) return;
  // Logged first, while the controller still holds the score: PushLobby empties the stack, this
  // screen included.
  if (controller_)
    controller_->LoggingGameEnd(
        {.Reason = GameEndReason::Discontinue, .Mode = Intent().Info.Mode, .Score = controller_->Score()});
  HomeScreen::PushLobby();
}

void GameScreen::OnClickSettingsButton() {
  if (IsActive()) GetNavigation()->Push<SettingsScreen>();
}

void GameScreen::OnClickSkipTutorial() {
  if (!IsActive() || !IsTutorialEnable()) return;
  // Copied to a local because the popup's action runs later and captures the mode alone, not the
  // screen.
  const GameLogic::TutorialMode mode = TutorialModeOfTemplate();
  if (mode == GameLogic::TutorialMode::DailyChallenge)
    KerrowaAnalytics::LogEventScreenShown("Daily_Challenge_Tutorial", "stage", "Skip");
  GetNavigation()->Push<PopupSkipTutorialScreen>(
      {.HasNoButton = true,
       .Title = Translated("Tutorial/SkipTitle"),
       .Message = Translated("Tutorial/SkipMessage"),
       .YesButtonText = Translated("Tutorial/Skip"),
       .NoButtonText = Translated("Common/Stay"),
       .YesButtonAction = [mode] {
         KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::TutorialSkipped);
         GameTutorialController::SkipTutorial(mode);
         if (mode == GameLogic::TutorialMode::Game) {
           HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Tutorial"});
         } else {
           DailyCalendarScreen::OpenPlayGame(KerrowaDailyChallengeManager::GetChallengeByDate(DateTime::Today()));
         }
       }});
}

void GameScreen::PushGameEndAnimation() {
  // The callback runs when the animation is over, so it tests its Ref first: if the screen has
  // gone by then, no end screen follows.
  GetNavigation()->Push<EndGameAnimationScreen>().SetOnFinish([screen = Ref<GameScreen>(this)] {
    if (screen) screen->OnGameEndScreen();
  });
}

void GameScreen::OnGameEndScreen() {
  SDK::Ads().ShowInterstitial("kerrowa", Tied(*this, [this] { PushGameEndScreen(); }));
}

void GameScreen::PushGameEndScreen() {
  // The end screen is pushed on top and the stack is not emptied, since the intent refers back to
  // this screen.
  const FinishIntent intent{.Score = final_.Score, .IsHighScore = final_.IsHighScore, .Game = this};
  if (final_.IsHighScore) {
    GetNavigation()->Push<EndGameHighScoreScreen>(intent);
  } else {
    GetNavigation()->Push<EndGameScreen>(intent);
  }
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameEndScreen);
}

// The base method is not called, so this header has no score and no best score line.
void GameDailyScreen::BuildHeader(Node& header) { gemsCounter_ = BuildGemHeader(header); }

void GameDailyScreen::PushGameEndAnimation() {
  auto finish = [screen = Ref<GameScreen>(this)] {
    // OnGameEndScreen is protected, and C++ lets a derived class call it only through its own
    // type, hence the cast. The Ref was made from this, so the object is a GameDailyScreen.
    if (screen) static_cast<GameDailyScreen&>(*screen).OnGameEndScreen();
  };
  if (Final().Success) {
    GetNavigation()->Push<EndDailyAnimationWinScreen>().SetOnFinish(finish);
  } else {
    GetNavigation()->Push<EndGameAnimationScreen>().SetOnFinish(finish);
  }
}

void GameDailyScreen::PushGameEndScreen() {
  // IsHighScore keeps its default of false; the choice of end screen rests on Success alone.
  const FinishIntent intent{.Score = Final().Score, .Game = this};
  if (Final().Success) {
    GetNavigation()->Push<EndDailyWinScreen>(intent);
  } else {
    GetNavigation()->Push<EndDailyLoseScreen>(intent);
  }
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameEndScreen);
}

void GameScreenTutorial::OnTutorialTextStep(int sceneIndex) {
  static constexpr std::array<const char*, 4> kTexts{"Tutorial/Step1", "Tutorial/Step2", "Tutorial/Step3",
                                                     "Tutorial/Step4"};
  if (!caption_) return;
  // Scenes outside the list take its nearest end: scene 5 shows Tutorial/Step4 and scene -1 shows
  // Tutorial/Step1. The bound 3 is the last index of kTexts and must change with its size.
  caption_->Require<Label>().SetText(Translated(kTexts[std::clamp(sceneIndex, 0, 3)]));
}

void DailyChallengeTutorialScreen::BuildHeader(Node& header) { gemsCounter_ = BuildGemHeader(header); }

// Each scene shows the same hint, so the index is not used.
void DailyChallengeTutorialScreen::OnTutorialTextStep(int /*sceneIndex*/) {
  if (caption_) caption_->Require<Label>().SetText(Translated("Game/GemLineHint"));
}

}  // namespace zen::BlockPuzzle
