#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakit/prefs_value.h"
#include "datakit/update_timeout.h"
#include "datakit/value_observed.h"
#include "engine/scene/routine.h"
#include "games/block_puzzle/rules/blocks_game.h"
#include "games/block_puzzle/views/board_view.h"
#include "games/block_puzzle/views/figure_controller.h"
#include "games/block_puzzle/views/score_changing_view.h"
#include "games/block_puzzle/views/value_counter.h"
#include "platform/analytics/payload.h"

namespace zen::BlockPuzzle {

class GameTutorialController;
class GameScreen;

/// Runs one game on the board: it asks the rules what happens and shows it, previews the drop under the finger,
/// hints a lone figure's places to an idle player, and reports the game to analytics.
class GameControllerBlocks : public Component, public IBlocksGameHost {
 public:
  enum class Cue { FigureSpawn, FigurePickedUp, FigureReturnedToPool, FigurePlaced, FigureCleared, Combo };

  struct Views {
    Ref<BoardView> board;
    std::vector<Ref<FigureController>> slots;
    /// The header's gem count, in games that collect gems.
    Ref<GemCounter> gemsCounter;
  };

  GameControllerBlocks(Views views, GameIntent intent);

  /// False while the screen is covered: no drag starts, and the timers stand.
  BoolObserved EnabledState{true};
  Signal<const GameLogic::GameFinalResult&> GameOver;
  /// The sounds and haptics of the board.
  Signal<Cue> OnCueRaised;
  /// A streak ended: the combo sounds start again from the first.
  Signal<> ComboReset;

  BlocksGame& Game() { return *game_; }
  const BlocksGame& Game() const { return *game_; }
  BoardView& Board() const { return *views_.board; }
  const std::vector<Ref<FigureController>>& GetFigureControllers() const { return views_.slots; }
  int GetFigureIndex(const FigureController& slot) const;

  /// The board and slots from the state; a new game when asked or when the state is no game.
  virtual void PrepareGame();
  void SetupGameField(std::shared_ptr<GameStateBlocks> state, bool hardNewGame);
  bool IsCanStartDragging() const;
  bool IsFinaled() const { return game_->IsFinaled(); }
  int Score() const { return game_->Score(); }
  int GemsCollected() const { return game_->GemsCollected(); }
  /// None in a game that collects no gems.
  std::optional<int> GemsTarget() const;
  /// The cells that the slot's figure would take where it hangs now, or none.
  std::optional<std::vector<Cell>> GetFigureControllerCoords(const FigureController& slot) const;

  /// For the testers: a new bank in every slot, dealt as the single-cell switch now says.
  void DebugRefreshFigures();
  /// For the testers: completes a daily game at once.
  void DebugWinScreen();

  /// Reports the end of the game: also for a game that is left midway.
  void LoggingGameEnd(const GameLogic::GameFinalResult& result);
  void LoggingCrashOnTutorial(const std::string& figureName, int coordsCount);
  std::string GetDebugBaseInfo() const;
  std::string GetDebugDetailInfo() const;
  std::string ShapeTypes(bool onlyActive) const;

  /// Lights the cells where the figure would land and the bricks that it would clear; all empty clears everything.
  void UpdateHighlidhtedCells(const std::vector<Cell>& matched, const std::vector<Cell>& figureCells,
                              FigureController* slot, bool refreshMatched);

  int countOfPlacesForHighlight = 3;
  Seconds explodeBrickDelay{0.01};
  float tutorialStepDelay = 0.5f;

 private:
  void OnStart() override;
  void OnDestroy() override;

  // The rules' side.
  bool IsTutorialEnabled() const override;
  void OnBoardEmptied() override;
  void OnBrickSpawned(Cell cell, const BoardBrick& brick) override;
  void OnFigureLaidOut(int slot, const FigureItem& item, const std::vector<BoardBrick>& bricks) override;
  void OnSlotActivity(int slot, bool inactive) override;
  void OnFigurePlaced(int slot, const std::vector<Cell>& cells) override;
  void OnBricksCleared(const std::vector<MergingBricks>& bricks) override;
  void OnScore(const GameLogic::ScoreChanging& score, glm::vec2 at) override;
  void OnCue(IBlocksGameHost::Cue cue) override;
  void OnStreakEnded() override;
  void OnGameOver(const GameLogic::GameFinalResult& result) override;
  void OnHighScoreBeaten(std::int64_t score) override;
  void CheckBestScore(std::int64_t score) override;
  void OnClassicGameFinished() override;
  void UnlockMinigame() override;
  void OnGameContinued() override;
  void OnNewGameStarted() override;
  void OnBankCompleted() override;

  // The slots' side.
  void OnFigurePointerUp(FigureController& slot);
  void OnFigureDragging(FigureController& slot);
  void OnFigureDraggingChange(FigureController& slot, bool dragging);

  void ClearingAnimation(std::vector<MergingBricks> bricks, std::vector<Ref<NumberedBrick>> views, Vec2 dropPoint);
  Routine ClearingWave(std::vector<Ref<NumberedBrick>> bricks, std::vector<float> delays);
  Routine RareUpdateProccess();
  Task<> FinishTutorialStep();
  void ShowIdleHint(int slot);
  void ShowScorePopup(const GameLogic::ScoreChanging& score, Vec2 at);
  NumberedBrick& Dress(NumberedBrick& brick, const BoardBrick& data) const;

  // Reports.
  void LoggingStartGame();
  void LoggingTimeRefresh();
  void LoggingTimeReset();
  void LoggingPlaced(const GameLogic::ScoreChanging& score);
  void LoggingScore(int score);
  std::string GetLoggingGameMode() const;
  Payload GetLogEventPayload(std::string_view eventName, const GameLogic::GameFinalResult* final) const;

  Views views_;
  GameIntent intent_;
  std::unique_ptr<BlocksGame> game_;
  Ref<GameTutorialController> tutorial_;
  Ref<GameScreen> screen_;
  /// Where the bricks that the rules placed stand on the board: its view.
  std::vector<Ref<NumberedBrick>> placing_;
  Vec2 lastDropPoint_{0};

  Cell lastUnderCell_{-1, -1};
  bool lastUnderIsMatched_ = false;
  std::optional<UpdateTimeout> inactiveNudgeTimeout_;
  Ref<ScoreChangingView> lastScoreChanging_;

  PrefsValue<int> gameStepIndex_{"StepIndexCurrent", 0};
  std::optional<PrefsValue<int>> gameDCRetries_;
  static constexpr std::array<int, 5> targetScores_{250, 500, 1000, 1500, 2000};
  int completedTargetScores_ = 0;
};

}  // namespace zen::BlockPuzzle
