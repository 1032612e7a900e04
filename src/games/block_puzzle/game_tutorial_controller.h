#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "datakit/prefs_value.h"
#include "datakit/update_timeout.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "games/block_puzzle/rules/game_state_blocks.h"

namespace zen::BlockPuzzle {

class FigureController;
class GameControllerBlocks;

/// One scripted scene: a board to start from and the placements asked for.
struct TutorialScene {
  struct Move {
    /// The slot.
    int Figure = 0;
    /// The lowest x and the lowest y of the cells that the figure must cover.
    Cell Target{0, 0};
    /// Any placement of any figure will do.
    bool IsSoft = false;

    void Fields(auto& field) {
      field("Figure", Figure);
      field("x", Target.x);
      field("y", Target.y);
      field("IsSoft", IsSoft);
    }
  };

  GameStateBlocks State;
  std::vector<Move> Moves;

  void Fields(auto& field) {
    field("State", State);
    field("Moves", Moves);
  }
};

struct TutorialConfig {
  std::vector<TutorialScene> BaseScenes;
  std::optional<TutorialScene> CustomScenes;

  void Fields(auto& field) {
    field("BaseScenes", BaseScenes);
    field("CustomScenes", CustomScenes);
  }
};

/// Teaches the game in scripted scenes, hinting the cells of each placement asked for; and plays the idle hint of a
/// running game. It lives beside the game controller, which tells it of every drop.
class GameTutorialController : public Component {
 public:
  explicit GameTutorialController(GameLogic::TutorialMode mode) : tutorialMode_(mode) {}

  static constexpr int kCompleted = 99;

  /// The scenes finished, or 99 when the tutorial was completed or skipped.
  static PrefsValue<int> GetState(GameLogic::TutorialMode mode);
  /// The stored count of finished scenes, and 0 for one below it.
  static int FinishedScenes(GameLogic::TutorialMode mode);
  /// Throws for `None`.
  static const TutorialConfig& GetTutorialConfig(GameLogic::TutorialMode mode);
  static bool IsFinished(GameLogic::TutorialMode mode);
  static void SkipTutorial(GameLogic::TutorialMode mode) { GetState(mode).SetValue(kCompleted); }
  static void ResetTutorial(GameLogic::TutorialMode mode) { GetState(mode).SetValue(0); }

  GameLogic::TutorialMode TutorialMode() const { return tutorialMode_; }

  /// True when a scene took over the board.
  bool TryToStartNextTutorial();
  /// False refuses the drop: the figure goes back.
  bool CheckMove(const std::vector<Cell>& cells, const FigureController& slot);
  bool IsMoveActive() const { return move_.has_value(); }
  /// The placement that the scene asks for now, if any.
  const std::optional<TutorialScene::Move>& SceneMove() const { return move_; }
  bool IsSceneActive() const { return scene_.has_value(); }
  void FinishTutorial();

  /// Points at each place in turn, 3 seconds apiece, until stopped.
  void StartHighlightAnimation(std::list<TutorialScene::Move> moves);
  void StopHighlightAnimation();
  void Refresh();
  void ClearTweener();

  /// Raised with the step when a scene is about to be set.
  Signal<int> ChangeScene;
  /// Raised when the tutorial has just ended, by its last scene.
  Signal<> Finished;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { ClearTweener(); }
  void OnResized() override { requiredRefresh_ = true; }
  void OnLateUpdate() override;

  void SetScene(std::optional<TutorialScene> scene);
  void SetSceneMove(std::optional<TutorialScene::Move> move);
  void MoveComplete();
  void CellsHintAnimation();
  Routine HighlightPlaces(std::list<TutorialScene::Move> moves);

  GameLogic::TutorialMode tutorialMode_;
  Ref<GameControllerBlocks> controller_;
  std::optional<TutorialScene> scene_;
  std::optional<TutorialScene::Move> move_;
  int moveNumber_ = 0;
  std::vector<Cell> cellsHinted_;
  bool requiredRefresh_ = false;
  std::optional<UpdateTimeout> layoutRefreshChecker_;
  Routine highlight_;
};

}  // namespace zen::BlockPuzzle
