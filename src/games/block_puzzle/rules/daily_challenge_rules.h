#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json_record.h"
#include "games/block_puzzle/rules/game_processors.h"

namespace zen::BlockPuzzle {

/// The parameters of one daily challenge, drawn from its id: the same for everyone on the same generator.
struct ModeGameParams {
  explicit ModeGameParams(int challengeId) : id(challengeId) { ResetRandomState(); }

  /// Seeds the board's chance with the id and draws the two parameters.
  void ResetRandomState();
  /// From min to max by p, to the nearest whole number, halves to the even one.
  static int ValueByParams(float p, int min, int max);

  static int goalTargetMinOption();
  static int goalTargetMaxOption();
  static int specialChanceMinOption();
  static int specialChanceMaxOption();
  /// The starting board's counts; a negative one from the server reads as 0.
  static int MinBlocksOnField();
  static int MaxBlocksOnField();
  static int MaxBlocksPerRegion();
  static bool IsHorizontalMirrored();

  /// The gems to collect.
  int GoalTargetValue() const;
  /// Percent.
  int SpecialChanceValue() const;

  int id = 0;
  float goalTargetParam = 0;
  float specialChanceParam = 0;
};

struct FieldRegion {
  int x = 0, y = 0, sizeX = 0, sizeY = 0;
  /// Its mirrored stars count twice.
  bool horizontAffected = false;

  bool Check(Cell cell) const { return x <= cell.x && cell.x < x + sizeX && y <= cell.y && cell.y < y + sizeY; }
};

/// What a daily win changes beside the board: the day's and the month's progress.
class IDailyChallengeRecords {
 public:
  struct MonthGems {
    int before = 0, after = 0;
  };

  virtual ~IDailyChallengeRecords() = default;
  /// Marks the challenge completed and submits it at once; true when it was not completed before.
  virtual bool CompleteChallenge(int id) = 0;
  /// Counts a won challenge into the present month: its gems before and after.
  virtual MonthGems CountMonthWin() = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

/// The gems that a daily game asks for.
struct DailyChallengeGemsData : IGemsCounter {
  explicit DailyChallengeGemsData(int target) : targetGems(target) {}
  int GetGemsTarget() const override { return targetGems; }
  int targetGems = 0;
};

class DailyChallengeFigureProcessor : public AbstractFiguresProcessor {
 public:
  explicit DailyChallengeFigureProcessor(ModeGameParams params) : params_(params) {}
  /// Marks one brick of at most one figure of the bank, by the day's chance.
  void ProcessFigures(std::vector<FigureItem>& items) override;

 private:
  ModeGameParams params_;
};

class DailyChallengeNewGameProcessor : public AbstractNewGameProcessor {
 public:
  explicit DailyChallengeNewGameProcessor(ModeGameParams params) : params_(params) {}
  /// Reseeds and lays the day's gem bricks.
  void PrepareBoard(const GameLogic::FieldAdapter& adapter) override;
  /// Lays the gem bricks of a 9 × 9 board from the present chance.
  static void PrepareBoard(glm::ivec2 size, const std::function<void(Cell)>& spawnBrick,
                           const std::function<void(Cell)>& spawnMark);

 private:
  ModeGameParams params_;
};

class DailyChallengeMergeProcessor : public AbstractMergeBricksProcessor {
 public:
  /// Counts the cleared gem bricks into the game's collected gems.
  void MergeBricks(const std::vector<MergingBricks>& bricks, const std::vector<Cell>& placed,
                   ICachedValueObserved<GameStateBlocks>& state) override;
};

class DailyChallengeWinProcessor : public AbstractWinProcessor {
 public:
  DailyChallengeWinProcessor(ModeGameParams params, std::shared_ptr<IDailyChallengeRecords> records)
      : params_(params), records_(std::move(records)) {}
  bool IsWinRequirementsMet(const GameStateBlocks& state) override;
  /// Completes the day; only the win that completes it counts into the month.
  void ProcessWin(const GameIntent& intent, const GameStateBlocks& state) override;

 private:
  ModeGameParams params_;
  std::shared_ptr<IDailyChallengeRecords> records_;
};

class DailyChallengeLogicProvider : public EmptyGameLogicComponentsProvider {
 public:
  DailyChallengeLogicProvider(ModeGameParams params, std::shared_ptr<IDailyChallengeRecords> records)
      : params_(params), records_(std::move(records)) {}

  std::vector<std::shared_ptr<AbstractFiguresProcessor>> CreateFigureRules() override;
  std::vector<std::shared_ptr<AbstractWinProcessor>> CreateWinProcessors() override;
  std::vector<std::shared_ptr<AbstractMergeBricksProcessor>> CreateMergeBricksProcessors() override;
  std::vector<std::shared_ptr<AbstractNewGameProcessor>> CreateNewGameProcessor() override;
  void PopulateDataProvider(GameInitDataMap& map) override;

 private:
  ModeGameParams params_;
  std::shared_ptr<IDailyChallengeRecords> records_;
};

/// The scripted daily game: no rules of its own, and a counter of one gem.
class DailyChallengeTutorialProvider : public EmptyGameLogicComponentsProvider,
                                       public IGemsCounter,
                                       public std::enable_shared_from_this<DailyChallengeTutorialProvider> {
 public:
  void PopulateDataProvider(GameInitDataMap& map) override { map.dailyChallengeData = shared_from_this(); }
  int GetGemsTarget() const override { return 1; }
};

class ProgressionStubGameConfig;

/// The games of a progression event's levels, stored with a "type" member that names their kind.
class ProgressionEventAbstractGameConfig : public EmptyGameLogicComponentsProvider {
 public:
  using JsonSubtypes = JsonSubtypesOf<ProgressionStubGameConfig>;
  enum class MiniGameType { None = 0 };

  virtual MiniGameType Type() const = 0;
  virtual GameLogic::Mode GameMode() const = 0;

  int Seed = 0;
};

/// A level that plays a board of the given mode.
class ProgressionStubGameConfig : public ProgressionEventAbstractGameConfig {
 public:
  static constexpr JsonSubtype kSubtype{"type", "stub"};

  MiniGameType Type() const override { return MiniGameType::None; }
  GameLogic::Mode GameMode() const override { return mode; }

  GameLogic::Mode mode = GameLogic::Mode::Basic;

  void Fields(auto& field) {
    field("Seed", Seed);
    field("GameMode", mode);
  }
};

struct ProgressionEventDataGameRules {
  std::shared_ptr<ProgressionEventAbstractGameConfig> Config;

  void Fields(auto& field) { field("Config", Config); }
};

struct ProgressionEventLevel {
  int Level = 0;
  ProgressionEventDataGameRules GameRules;

  void Fields(auto& field) {
    field("Level", Level);
    field("GameRules", GameRules);
  }
};

struct ProgressionEventData {
  std::vector<ProgressionEventLevel> Levels;

  void Fields(auto& field) { field("Levels", Levels); }
};

}  // namespace zen::BlockPuzzle
