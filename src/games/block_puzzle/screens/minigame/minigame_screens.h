#pragma once

#include "engine/animation/tween.h"
#include "games/block_puzzle/rules/game_logic.h"
#include "games/block_puzzle/screens/minigame/minigame_controller.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

/// Hosts one rescue attempt, and its ending: a win rests a moment and opens the win screen; a loss lets the bricks
/// fall away first.
class MiniGameScreen : public UIScreen<> {
 public:
  static constexpr std::string_view kScreenName = "Minigame";

  MiniGameController& Controller() const { return *controller_; }
  void LogNewGame();
  static void LogGameEnd(bool won);
  Task<> FinishGameAsync(bool won);
  /// A win at once, for testers.
  void DebugWinScreen();

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnResume() override;
  void OnSuspend() override;
  void PushGameEndAnimation();
  Task<> BreakAway(Ref<Node> brick);

  Ref<MiniGameController> controller_;
  std::optional<GameLogic::GameFinalResult> finalResult_;
  bool finalAnimationStarted_ = false;
};

/// After a rescue: on to the classic game.
class MinigameWinScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void Play();

  Ref<Node> newGame_, continueGame_;
};

/// After a failed rescue: one more try.
class MinigameFailScreen : public UIScreen<> {
 public:
  void OnClickTryAgainButton();

 private:
  void Build(Node& root) override;
};

}  // namespace zen::BlockPuzzle
