#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakit/cached_value_observed.h"
#include "games/block_puzzle/rules/game_logic.h"
#include "games/block_puzzle/rules/game_state_blocks.h"

namespace zen::BlockPuzzle {

/// A brick of the board: a gem one shows the gem look, a marked one counts as collected when it clears.
struct BoardBrick {
  bool gem = false;
  std::optional<MarkPoint::Info> mark;
};

/// One brick being cleared, and how far it lies from where the figure was dropped.
struct MergingBricks {
  BoardBrick brick;
  Cell cell{0, 0};
  bool nonDestroy = false;
  float distanceSqr = 0;
};

/// The arguments of a game screen.
struct GameIntent {
  /// The stored game to play; none lets the game take the stored classic one.
  std::shared_ptr<ICachedValueObserved<GameStateBlocks>> State;
  GameLogic::GameInfo Info;
  /// The daily challenge being played.
  std::optional<int> ChallengeId;
  bool NewGame = false;
  bool Retry = false;
  GameLogic::TutorialMode Tutorial = GameLogic::TutorialMode::None;
  std::string ScreenName;
};

class AbstractFiguresProcessor {
 public:
  virtual ~AbstractFiguresProcessor() = default;
  /// May change the dealt figures before they are laid out.
  virtual void ProcessFigures(std::vector<FigureItem>& items) = 0;
};

class AbstractMergeBricksProcessor {
 public:
  virtual ~AbstractMergeBricksProcessor() = default;
  virtual void MergeBricks(const std::vector<MergingBricks>& bricks, const std::vector<Cell>& placed,
                           ICachedValueObserved<GameStateBlocks>& state) = 0;
};

class AbstractNewGameProcessor {
 public:
  virtual ~AbstractNewGameProcessor() = default;
  virtual void PrepareBoard(const GameLogic::FieldAdapter& adapter) = 0;
};

class AbstractWinProcessor {
 public:
  virtual ~AbstractWinProcessor() = default;
  virtual bool IsWinRequirementsMet(const GameStateBlocks& state) = 0;
  virtual void ProcessWin(const GameIntent& intent, const GameStateBlocks& state) = 0;
};

/// What a mode plugs into the game.
class IGameLogicComponentsProvider {
 public:
  virtual ~IGameLogicComponentsProvider() = default;
  virtual std::vector<std::shared_ptr<AbstractFiguresProcessor>> CreateFigureRules() = 0;
  virtual std::vector<std::shared_ptr<AbstractWinProcessor>> CreateWinProcessors() = 0;
  virtual std::vector<std::shared_ptr<AbstractMergeBricksProcessor>> CreateMergeBricksProcessors() = 0;
  virtual std::vector<std::shared_ptr<AbstractNewGameProcessor>> CreateNewGameProcessor() = 0;
  virtual void PopulateDataProvider(GameInitDataMap& map) = 0;
};

/// The classic game's rules: none beside the board's own.
class EmptyGameLogicComponentsProvider : public IGameLogicComponentsProvider {
 public:
  std::vector<std::shared_ptr<AbstractFiguresProcessor>> CreateFigureRules() override { return {}; }
  std::vector<std::shared_ptr<AbstractWinProcessor>> CreateWinProcessors() override { return {}; }
  std::vector<std::shared_ptr<AbstractMergeBricksProcessor>> CreateMergeBricksProcessors() override { return {}; }
  std::vector<std::shared_ptr<AbstractNewGameProcessor>> CreateNewGameProcessor() override { return {}; }
  void PopulateDataProvider(GameInitDataMap& /*map*/) override {}
};

}  // namespace zen::BlockPuzzle
