#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "games/block_puzzle/rules/figures_set.h"
#include "platform/analytics/game_events.h"

namespace zen::BlockPuzzle {

/// A board cell: x from the left, y from the bottom.
using Cell = glm::ivec2;

/// A marked brick: on the board, or in a figure's turned cells.
struct MarkPoint {
  struct Info {
    int Value = 0;
    /// The gem's colour; none for the colour of the month.
    std::optional<int> GemType;

    void Fields(auto& field) {
      field("Value", Value);
      field("GemType", GemType);
    }
  };

  int x = 0, y = 0;
  Info info;

  Cell GetPoint() const { return {x, y}; }
  void SetPoint(Cell cell) {
    x = cell.x;
    y = cell.y;
  }

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("info", info);
  }
};

/// The figure in one slot, as it is saved.
struct FigureItem {
  /// None for the single brick that the game deals by itself.
  std::optional<std::string> Name;
  /// The shape after mirroring, not turned; empty once the figure is placed.
  std::string Value;
  /// 0, 90, 180 or 270 degrees, counter-clockwise.
  float Rotation = 0;
  /// In turned figure cells.
  std::vector<MarkPoint> Marks;
  /// Dealt onto a board with no room for it.
  bool CanNotBePlaced = false;

  bool IsPlaced() const { return Value.empty(); }

  /// The bricks of the unturned shape, the top line first and left to right within it; the lower-left corner of
  /// the box is (0, 0). A line shorter than the first has no bricks past its end.
  std::vector<Cell> AsCoords() const;
  static std::vector<Cell> AsCoords(const std::vector<std::string>& lines);
  /// The bricks of the turned shape, with the same origin.
  std::vector<Cell> AsCoordsWithRotation() const;
  /// The turned box, as width and height.
  glm::ivec2 GetSize() const;
  /// The centre of the turned box, in cells.
  glm::vec3 GetCellOffset() const;

  void Fields(auto& field) {
    field("Name", Name);
    field("Value", Value);
    field("Rotation", Rotation);
    field("Marks", Marks);
    field("CanNotBePlaced", CanNotBePlaced);
  }
};

/// What a game with a target of gems shows in its counter.
class IGemsCounter {
 public:
  virtual ~IGemsCounter() = default;
  virtual int GetGemsTarget() const = 0;
};

/// What a mode hands the game when it starts.
struct GameInitDataMap {
  std::shared_ptr<IGemsCounter> dailyChallengeData;
};

class IGameLogicComponentsProvider;

/// The rules shared by the game, its modes and its views.
struct GameLogic {
  enum class Mode { Basic = 0, StarCollect = 1, Granny = 2 };
  enum class TutorialMode { None = 0, Game = 1, DailyChallenge = 2 };

  struct GameInfo {
    GameLogic::Mode Mode = GameLogic::Mode::Basic;
    int Seed = 0;
    std::string Field;
    std::shared_ptr<IGameLogicComponentsProvider> GameLogicComponentsProvider;
  };

  /// What a mode counts beside the score.
  struct CustomModeData {
    GameLogic::Mode Mode = GameLogic::Mode::Basic;
    int value1 = 0;

    /// The gems collected in a daily game.
    int StarCollected() const { return value1; }
    void SetStarCollected(int count) { value1 = count; }

    void Fields(auto& field) {
      field("Mode", Mode);
      field("value1", value1);
    }
  };

  /// The score of one placement.
  struct ScoreChanging {
    int Placing = 0, Rows = 0, Columns = 0, Regions = 0, Combos = 0, Streak = 0;

    int Clearing() const { return Rows + Columns + Regions; }
    bool IsMatching() const { return Clearing() > 0; }
    static int RewardByPlacing();
    static int RewardByClearing();
    static int RewardByCombo();
    static int RewardByStreak();
    int PointsByPlacing() const;
    int PointsByClearing() const;
    int PointsByCombos() const;
    int PointsByStreak() const;
    int PointsSummary() const;
    /// The score with these points added. The rewards come from the remote settings and may be as large as an int
    /// allows: the points and the sum stop at the ends of an int, as every count of the app does.
    int AddedTo(int score) const;
  };

  /// A board as rules see it: the bricks on it, the cells that a figure would take, and how to fill it.
  struct FieldAdapter {
    glm::ivec2 Size{0, 0};
    /// Whether a brick lies at a cell inside the board.
    std::function<bool(Cell)> occupied;
    /// The cells that a figure would take, counted as taken.
    std::vector<Cell> virtualCells;
    /// 0 when regions don't clear.
    int SudokuBlockSize = 0;
    /// Lays a brick, a gem one when asked, with a mark's data when given.
    std::function<void(Cell, bool gem, const std::optional<MarkPoint::Info>&)> spawnBrick;
    /// Marks the brick at a cell.
    std::function<void(Cell, const MarkPoint::Info&)> spawnMark;

    bool Check(int x, int y) const;
    glm::ivec2 GetFieldSize() const { return Size; }
    void SpawnBrick(Cell cell, bool gem, const std::optional<MarkPoint::Info>& mark) const {
      spawnBrick(cell, gem, mark);
    }
    void SpawnMark(Cell cell, const MarkPoint::Info& info) const { spawnMark(cell, info); }
  };

  /// The end of a game.
  struct GameFinalResult {
    bool IsHighScore = false;
    bool Success = false;
    GameEndReason Reason = GameEndReason::Win;
    GameLogic::Mode Mode = GameLogic::Mode::Basic;
    int Score = 0;
  };

  /// A bank of `count` figures; a figure like one dealt before it is drawn once more.
  static std::vector<FigureItem> GetNextFigures(const FiguresSet& set, int count);
  /// Draws the figure, the mirroring and the turn, in that order, from the game's chance.
  static FigureItem GetNextFigure(const FiguresSet& set);
  /// Left to right.
  static std::string Mirror(const std::string& shape);
  /// "Name=percent" lines.
  static std::string GetFiguresProbabilities(const FiguresSet& set);
  static int GetIndex(const std::vector<Cell>& cells, Cell cell);
  /// The cells to clear, each once: full columns, then rows, then regions. Counts them into the score.
  static std::vector<Cell> CheckFieldsMatches(ScoreChanging& result, const FieldAdapter& adapter);
  static float GetRealFrequency(float shift);
};

}  // namespace zen::BlockPuzzle
