#pragma once

#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

class GameTutorialController;

/// The board, its three slots, the score and the best score. It hosts the game's controller, and leads from the end
/// of the game to the end screens.
class GameScreen : public BackwardScreen<GameIntent> {
 public:
  GameControllerBlocks& GameController() const { return *controller_; }
  const GameLogic::GameFinalResult& Final() const { return final_; }

  virtual bool IsTutorialEnable() const { return false; }
  /// In milliseconds: 1000 waits half a second after a scene's last move.
  int GetDelayForTutorial() const { return delayForTutorial; }
  /// The top of the room between the header and the slots, on the screen.
  Vec2 MiddleContainerTopInWorldSpace() const;

  void OnBackButton() override;
  void OnClickBackButton();
  void OnClickHomeButton();
  void OnClickSettingsButton();
  void OnClickSkipTutorial();

  void OnResume() override;
  void OnSuspend() override;
  void OnClose() override;

  int delayForTutorial = 1000;

 protected:
  void Build(Node& root) override;
  void OnScreenLoading() override;

  /// What the header shows beside the score; the daily game shows its gems there.
  virtual void BuildHeader(Node& header);
  virtual void OnTutorialTextStep(int /*sceneIndex*/) {}
  virtual void PushGameEndAnimation();
  void OnGameEndScreen();
  virtual void PushGameEndScreen();
  virtual void OnFocusScreenEnter();
  virtual void OnFocusScreenLost();
  virtual GameLogic::TutorialMode TutorialModeOfTemplate() const { return GameLogic::TutorialMode::None; }

  Ref<GameTutorialController> tutorial_;
  Ref<Node> caption_;
  Ref<GemCounter> gemsCounter_;
  GameControllerBlocks::Views views_;

 private:
  Ref<GameControllerBlocks> controller_;
  Ref<Node> middleContainer_;
  Ref<Node> multigameHomeButton_;
  GameLogic::GameFinalResult final_;
  bool noLobbyValue_ = false;
};

/// The daily challenge: it counts the gems in its header, and ends in a win or a loss of the day.
class GameDailyScreen : public GameScreen {
 protected:
  void BuildHeader(Node& header) override;
  void PushGameEndAnimation() override;
  void PushGameEndScreen() override;
};

/// A game whose board the scripted tutorial lays, scene by scene. The back key offers to skip it.
class GameScreenTutorial : public GameScreen {
 public:
  static constexpr std::string_view ANIM_TutorialSceneIndex = "TutorialSceneIndex";

  bool IsTutorialEnable() const override { return true; }
  void OnBackButton() override { OnClickSkipTutorial(); }

 protected:
  void OnTutorialTextStep(int sceneIndex) override;
  GameLogic::TutorialMode TutorialModeOfTemplate() const override { return GameLogic::TutorialMode::Game; }
};

/// The daily challenge's tutorial: one board with a gem to collect.
class DailyChallengeTutorialScreen : public GameScreenTutorial {
 protected:
  void BuildHeader(Node& header) override;
  void OnTutorialTextStep(int sceneIndex) override;
  GameLogic::TutorialMode TutorialModeOfTemplate() const override { return GameLogic::TutorialMode::DailyChallenge; }
};

}  // namespace zen::BlockPuzzle
