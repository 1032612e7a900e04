#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "games/block_puzzle/rules/game_processors.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/rules/stored_records.h"

namespace zen::BlockPuzzle {

/// What the game tells the board view, the screen and the services around it. Every call has an empty default, so a
/// host takes only what it shows.
class IBlocksGameHost {
 public:
  enum class Cue { FigureSpawn, FigurePickedUp, FigureReturnedToPool, FigurePlaced, FigureCleared, Combo };

  virtual ~IBlocksGameHost() = default;

  // The board view.
  /// While the scripted tutorial drives the board, nothing is saved and the slots keep their look.
  virtual bool IsTutorialEnabled() const { return false; }
  /// Every brick and slot brick is gone.
  virtual void OnBoardEmptied() {}
  virtual void OnBrickSpawned(Cell /*cell*/, const BoardBrick& /*brick*/) {}
  /// The figure of a slot is laid out, its bricks in the order of its cells; an empty list empties the slot.
  virtual void OnFigureLaidOut(int /*slot*/, const FigureItem& /*item*/, const std::vector<BoardBrick>& /*bricks*/) {}
  virtual void OnSlotActivity(int /*slot*/, bool /*inactive*/) {}
  /// The slot's bricks moved onto these cells.
  virtual void OnFigurePlaced(int /*slot*/, const std::vector<Cell>& /*cells*/) {}
  /// The bricks go off, nearest the drop first; they are off the board already.
  virtual void OnBricksCleared(const std::vector<MergingBricks>& /*bricks*/) {}
  /// The score of a placement, to show at the mean of the cleared cells or at the drop point.
  virtual void OnScore(const GameLogic::ScoreChanging& /*score*/, glm::vec2 /*at*/) {}
  /// The sounds and haptics.
  virtual void OnCue(Cue /*cue*/) {}
  /// A streak ended: the combo sounds start again from the first.
  virtual void OnStreakEnded() {}

  // The screen and the services.
  virtual void OnGameOver(const GameLogic::GameFinalResult& /*result*/) {}
  virtual void OnHighScoreBeaten(std::int64_t /*score*/) {}
  /// The best scores by period check a finished game's score.
  virtual void CheckBestScore(std::int64_t /*score*/) {}
  /// The daily challenges hear of every finished classic game.
  virtual void OnClassicGameFinished() {}
  /// In the lobby variant with the rescue game, a finished classic game unlocks it.
  virtual void UnlockMinigame() {}
  virtual void OnGameContinued() {}
  virtual void OnNewGameStarted() {}
  virtual void OnBankCompleted() {}
  virtual void OnFiguresProbabilities(const std::string& /*text*/) {}
};

/// One game on the board: the rules side of the game controller. It keeps the bricks, the slots and the saved state,
/// and saves the whole state after every step; the view lays out what it is told and hands the drops back.
class BlocksGame {
 public:
  struct Board {
    int X = 9, Y = 9;
    int slots = 3;
    /// 3 × 3 regions clear too.
    bool SudokuStyleMatching = true;
    int SudokuBlockSize = 3;
  };

  /// Plays the intent's state, or the stored classic game. The host outlives the game.
  BlocksGame(Board board, SavesManager& saves, IBlocksGameHost& host, GameIntent intent);
  BlocksGame(const BlocksGame&) = delete;
  BlocksGame& operator=(const BlocksGame&) = delete;

  /// Restores the stored game or starts a new one; the intent may ask for a new one.
  void PrepareGame();
  /// Empties the board and plays the state: restored when it can be, new otherwise.
  void SetupGameField(std::shared_ptr<GameStateBlocks> state, bool hardNewGame);

  /// A slot may pick up its figure: the board is enabled, no slot is dragged, and the game has not ended.
  bool IsCanStartDragging(bool anySlotDragging) const;
  bool Enabled() const { return enabled_; }
  /// False while the screen is covered.
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Where a figure lands with its lower-left brick at (x, y) and the offset, or none when it does not fit.
  std::optional<std::vector<Cell>> GetPlaceFigure(const FigureItem& item, int x, int y,
                                                  std::optional<glm::vec2> offset = std::nullopt,
                                                  bool skipFieldCheck = false) const;
  bool IsCanPlaceFigure(int x, int y, const FigureItem& item) const { return GetPlaceFigure(item, x, y).has_value(); }
  /// Somewhere on the board; a placed slot counts as placeable.
  bool CheckFigureCanPlace(const FigureItem& item) const;

  /// Drops a slot's figure onto the cells that the view found for it; none returns it to its slot. True when placed.
  bool OnFigurePlaced(int slot, const std::optional<std::vector<Cell>>& coords, glm::vec2 dropPoint);
  /// The step check after a placement, for a host that ran the placement during its tutorial.
  void CheckStep(bool refreshFiguresActivity);

  /// The end of the game now, or none while it goes on.
  std::optional<GameLogic::GameFinalResult> ModeCheckFinal();
  void SetGameFinal(const GameLogic::GameFinalResult& result);
  bool IsFinaled() const { return finalResult_.has_value(); }
  const std::optional<GameLogic::GameFinalResult>& FinalResult() const { return finalResult_; }

  /// A new bank in every slot, as the debug screen asks.
  void DebugRefreshFigures();
  /// Completes a daily game, as the debug screen asks.
  void DebugWinScreen();

  GameLogic::Mode CurrentMode() const;
  int Score() const;
  int GemsCollected() const;
  const std::vector<FigureItem>& GetFigureItems() const { return figureItems_; }
  const FigureItem& GetFigureItem(int slot) const { return figureItems_.at(slot); }
  bool IsSlotInactive(int slot) const { return slotInactive_.at(slot); }
  const std::optional<BoardBrick>& BrickAt(Cell cell) const;
  const Board& GetBoard() const { return board_; }
  ICachedValueObserved<GameStateBlocks>& GameState() { return *gameState_; }
  const GameLogic::GameInfo& Info() const { return intent_.Info; }
  const GameInitDataMap& InitData() const { return gameInitDataMap_; }
  int StreakCounter() const { return streakCounter_; }
  /// The chances of the set that the next bank is dealt from.
  const std::string& LastFiguresProbabilities() const { return lastFiguresProbabilities_; }
  /// The debug switch that deals single bricks only.
  void SetDebugSingleCells(bool on) { debugSingleCells_ = on; }

  /// A board of rules over the bricks, with the cells of a figure counted as taken.
  GameLogic::FieldAdapter Adapter(std::vector<Cell> virtualCells = {}) const;

 private:
  bool StateLoad(const std::shared_ptr<GameStateBlocks>& state);
  void StateNewGame();
  /// Stores the game under way whole: the bricks, the figures and the marks, with whatever the step has changed.
  void StateSave();
  /// Changes the record of the game under way as part of a placement, which `StateSave` then stores whole, so that
  /// its points are never stored without its bricks. The tutorial's board is never stored, and changes at once.
  void ChangeWithinStep(const std::function<void(GameStateBlocks&)>& change);
  void InitGameProcessors();
  void EmptyBoard();
  void SpawnBrick(Cell cell, bool gem, const std::optional<MarkPoint::Info>& mark);
  void SpawnMark(Cell cell, const MarkPoint::Info& info);
  void SpawnNewFigures();
  void SpawnFigure(int slot);
  FiguresSet ActiveFigureSet();
  bool CheckLines(GameLogic::ScoreChanging& score, glm::vec2 dropPoint, const std::vector<Cell>& placed);
  bool Inside(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < board_.X && cell.y < board_.Y; }
  std::optional<BoardBrick>& At(Cell cell) { return bricks_[cell.x + board_.X * cell.y]; }
  const GameStateBlocks& State() const { return *gameState_->Value(); }

  Board board_;
  SavesManager& saves_;
  IBlocksGameHost& host_;
  GameIntent intent_;
  std::shared_ptr<ICachedValueObserved<GameStateBlocks>> gameState_;
  std::vector<std::optional<BoardBrick>> bricks_;
  std::vector<FigureItem> figureItems_;
  /// The bricks of each slot, in the order of its figure's cells.
  std::vector<std::vector<BoardBrick>> slotBricks_;
  std::vector<bool> slotInactive_;
  std::vector<std::shared_ptr<AbstractNewGameProcessor>> newGameProcessors_;
  std::vector<std::shared_ptr<AbstractFiguresProcessor>> figuresProcessors_;
  std::vector<std::shared_ptr<AbstractMergeBricksProcessor>> mergeProcessors_;
  std::vector<std::shared_ptr<AbstractWinProcessor>> winProcessors_;
  GameInitDataMap gameInitDataMap_;
  std::optional<GameLogic::GameFinalResult> finalResult_;
  int streakCounter_ = 0;
  bool enabled_ = true;
  bool debugSingleCells_ = false;
  std::string lastFiguresProbabilities_;
};

}  // namespace zen::BlockPuzzle
