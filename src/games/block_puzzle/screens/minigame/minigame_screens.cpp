/*
 * Runs the play page of the rescue and the win and fail cards that follow it. The controller's
 * GameOver result is stored and sets off a single ending, which logs the outcome, waits, and
 * pushes one of the two cards. The cards' buttons go back through MetaGames to start a game, and
 * act only while their card is on top of the navigation. The endings are coroutines that outlast
 * the call that starts them, so they test after each wait whether the screen or brick is still
 * there.
 */
#include "games/block_puzzle/screens/minigame/minigame_screens.h"

#include <string>

#include "engine/canvas/layers.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::BlockPuzzle {
namespace {

using style::Term;

// Without a manager the level goes out as "0", so the event is logged all the same.
Payload LevelPayload() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  return {{"level", std::to_string(manager ? manager->LevelAvailableToPlay() : 0)}};
}

/// The rescue again, through the game's own start.
void StartRescue() {
  MetaGames::StartGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true, .ScreenName = "Minigame"});
}

// A screen without Navigation counts as not on top, so its buttons do nothing.
bool IsTop(const UIScreenWithoutIntent& screen) {
  return screen.Navigation && screen.Navigation->Top().Get() == &screen;
}

}  // namespace

void MiniGameScreen::Build(Node& root) {
  Node& page = style::Page(root, Term("Minigame/Rescue"), [this] {
    if (IsTop(*this)) Close();
  });
  style::Paragraph(page, Term("Minigame/Hint"));
  Node& play = style::Widen(page.AddChild("play"));
  style::Sized(play, {.flexibleHeight = 1});
  controller_ = play.Add<MiniGameController>();
}

void MiniGameScreen::OnScreenLoading() {
  // The result is stored first, because PushGameEndAnimation returns at once while finalResult_ is
  // empty.
  controller_->GameOver.Connect(*this, [this](const GameLogic::GameFinalResult& result) {
    finalResult_ = result;
    PushGameEndAnimation();
  });
  // Must come before the flag is set below: LogNewGame reads that flag, and a first attempt would
  // otherwise be logged as a retry.
  LogNewGame();
  if (const Ref<HyperCasualManager> manager = HyperCasualManager::Instance()) {
    manager->IsMinigameWasTriedToday.SetValue(true);
  }
}

void MiniGameScreen::LogNewGame() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  const bool retry = manager && manager->IsMinigameWasTriedToday.Value();
  KerrowaAnalytics::LogEvent(retry ? KerrowaAnalyticEvents::MinigameRetry : KerrowaAnalyticEvents::MinigameStart,
                             LevelPayload());
}

void MiniGameScreen::LogGameEnd(bool won) {
  KerrowaAnalytics::LogEvent(won ? KerrowaAnalyticEvents::MinigameWin : KerrowaAnalyticEvents::MinigameLose,
                             LevelPayload());
}

void MiniGameScreen::OnResume() {
  UIScreen::OnResume();
  controller_->EnabledState.SetValue(true);
}

void MiniGameScreen::OnSuspend() {
  UIScreen::OnSuspend();
  controller_->EnabledState.SetValue(false);
}

void MiniGameScreen::PushGameEndAnimation() {
  // The flag is not cleared again, so a repeated GameOver starts no second ending on this screen.
  if (finalAnimationStarted_ || !finalResult_) return;
  finalAnimationStarted_ = true;
  FinishGameAsync(finalResult_->Success);
}

Task<> MiniGameScreen::FinishGameAsync(bool won) {
  // Logged before the first wait, so closing the screen during the delay does not lose the event.
  LogGameEnd(won);
  if (won) {
    co_await Delay(2s);
    if (IsClosing()) co_return;
    if (const Ref<HyperCasualManager> manager = HyperCasualManager::Instance()) manager->CompleteLevel();
    Navigation->Push<MinigameWinScreen>();
    co_return;
  }
  co_await Delay(1s);
  if (IsClosing()) co_return;
  controller_->HideGrid();
  // Not awaited, so the bricks fall together. Each takes at least 1.2 s, so they are still falling
  // when the fail screen is pushed 1 s later.
  for (const Ref<Node>& brick : controller_->PlacedBricks()) BreakAway(brick);
  co_await Delay(1s);
  if (IsClosing()) co_return;
  Navigation->Push<MinigameFailScreen>();
}

// The brick is taken by value, since this coroutine outlives the temporary list its caller loops
// over.
Task<> MiniGameScreen::BreakAway(Ref<Node> brick) {
  // The division by 1000.0 keeps the fraction: a draw of 75 waits 0.075 s, where integer division
  // would give 0.
  co_await Delay(Seconds(Slot<Random>().Range(0, 150) / 1000.0));
  if (!brick) co_return;
  Tween::Shift(*brick, {Slot<Random>().Range(-60.0f, 60.0f), -900}, 1.2s).Ease(Ease::InQuad);
  Tween::Fade(*brick, 0, 1.2s);
  co_await Delay(1.2s);
  if (brick) brick->Destroy();
}

void MiniGameScreen::DebugWinScreen() {
  if (const Ref<HyperCasualManager> manager = HyperCasualManager::Instance()) manager->CompleteLevel();
  Navigation->Push<MinigameWinScreen>();
}

void MinigameWinScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  style::Text(card, Term("Minigame/Win"), style::Type::Title);
  style::Emblem(card, "favorite");
  newGame_ = style::PillButton(card, "new game", Term("Minigame/NewGame"), [this] { Play(); }).node;
  continueGame_ = style::PillButton(card, "continue", Term("Minigame/Continue"), [this] { Play(); }).node;
}

void MinigameWinScreen::OnScreenLoading() {
  // Both buttons run Play, and exactly one is shown: "continue" with a main game active, "new
  // game" without.
  const bool active = MetaGames::IsMainGameActive();
  continueGame_->SetActive(active);
  newGame_->SetActive(!active);
}

void MinigameWinScreen::Play() {
  if (IsTop(*this)) MetaGames::StartGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Minigame"});
}

void MinigameFailScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  style::Text(card, Term("Minigame/Lose"), style::Type::Title);
  style::PillButton(card, "try again", Term("Minigame/TryAgain"), [this] { OnClickTryAgainButton(); });
}

void MinigameFailScreen::OnClickTryAgainButton() {
  if (IsTop(*this)) StartRescue();
}

}  // namespace zen::BlockPuzzle
