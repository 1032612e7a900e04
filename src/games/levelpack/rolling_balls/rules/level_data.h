#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/level_text.h"

namespace zen::rolling_balls {

/// A level file that cannot be played: JSON that does not read, a count outside what a maze can hold, a removal list
/// that is not pairs of whole numbers, or a pair that names no wall.
using levelpack::LevelDataError;

/// Which walls of a maze are open: by outer list, then by entry. True opens the wall.
using RemovalTable = std::vector<std::vector<bool>>;

/// Far beyond any maze that fits a phone, and small enough that the tables stay cheap.
constexpr int kMaxRings = 16;
constexpr int kMaxSections = 64;
constexpr int kMaxGridCells = 32;

/// One level object's file, parsed. The members that its type does not use keep their defaults.
struct ParsedLevel {
  enum class Type { Circle = 0, Square = 1, Triangle = 2 };

  /// Another value than the three gives an object without walls.
  Type levelType = Type::Circle;
  /// Circle: the rings between the innermost and the outermost, and the sections of every ring, which is also the
  /// number of radial walls in every band between two rings.
  int numInnerRings = 0, numStraightWalls = 0;
  /// Per ring (0 the innermost), per section; and per band (k between rings k and k + 1), per radial wall.
  RemovalTable removedCircleWalls, removedStraightWalls;
  /// Square: the width in cells of the open middle chamber, and of the maze ring around it.
  int gridMiddleSize = 0, gridOuterSize = 0;
  /// Per vertical grid line (0 the left edge), per row (0 on top); and per column, per horizontal grid line.
  RemovalTable removedVerticalWalls, removedHorizontalWalls;
  /// Triangle: the rows of the open middle triangle, and the width in small triangles of the band around it.
  int innerTriangleSize = 0, numOuterTriangles = 0;
  /// Per row (0 at the bottom), per position: the left, right and bottom edges of that small triangle.
  RemovalTable removedLeftWalls, removedRightWalls, removedBottomWalls;
};

/// {"levelType": 0 circle, 1 square, 2 triangle, and the counts and removal lists of that type}. A removal list is a
/// string of whole numbers joined by '_', read in pairs of outer list and entry: "0_3_2_1". A missing member reads as
/// 0 or as an empty list. Throws LevelDataError, naming what is wrong, for a file that cannot be played.
ParsedLevel ParseLevelFile(std::string_view text);

/// One level object's file, read and parsed on the first look at any member, and once only. A file that cannot be
/// played is logged and throws LevelDataError, at every look.
class LevelData {
 public:
  using Type = ParsedLevel::Type;

  LevelData(levelpack::LevelSource levelFile, std::string name);
  static LevelData FromText(std::string text, std::string name = "text");

  bool IsLoaded() const { return level_.IsParsed(); }
  const std::string& Name() const { return name_; }

  Type LevelType() const { return Load().levelType; }
  int NumInnerRings() const { return Load().numInnerRings; }
  int NumStraightWalls() const { return Load().numStraightWalls; }
  const RemovalTable& RemovedCircleWalls() const { return Load().removedCircleWalls; }
  const RemovalTable& RemovedStraightWalls() const { return Load().removedStraightWalls; }
  int GridMiddleSize() const { return Load().gridMiddleSize; }
  int GridOuterSize() const { return Load().gridOuterSize; }
  const RemovalTable& RemovedVerticalWalls() const { return Load().removedVerticalWalls; }
  const RemovalTable& RemovedHorizontalWalls() const { return Load().removedHorizontalWalls; }
  int InnerTriangleSize() const { return Load().innerTriangleSize; }
  int NumOuterTriangles() const { return Load().numOuterTriangles; }
  const RemovalTable& RemovedLeftWalls() const { return Load().removedLeftWalls; }
  const RemovalTable& RemovedRightWalls() const { return Load().removedRightWalls; }
  const RemovalTable& RemovedBottomWalls() const { return Load().removedBottomWalls; }
  const ParsedLevel& Load() const { return level_.Get(name_); }

 private:
  LevelData(levelpack::LazyLevel<ParsedLevel> level, std::string name)
      : level_(std::move(level)), name_(std::move(name)) {}

  levelpack::LazyLevel<ParsedLevel> level_;
  std::string name_;
};

/// One level: its objects' files in play order, and their data, made unparsed with the level.
struct LevelInfo {
  std::vector<levelpack::LevelSource> levelFiles;
  /// 1-based: the level's place in the list plus one.
  int LevelNumber = 0;
  std::vector<LevelData> LevelDatas;

  int ObjectCount() const { return static_cast<int>(LevelDatas.size()); }
};

/// The levels in play order, numbered, each with its data made.
std::vector<LevelInfo> MakeLevelInfos(std::vector<std::vector<levelpack::LevelSource>> levels);

/// The shipped levels: "rolling_balls/levels.json", {"levels": [["file", …], …]}, with each file under
/// "rolling_balls/levels/". Empty, with a line in the log, when the list is missing or does not read.
std::vector<LevelInfo> ReadShippedLevels();

}  // namespace zen::rolling_balls
