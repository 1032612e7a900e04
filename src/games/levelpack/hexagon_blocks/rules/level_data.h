#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/levelpack/hexagon_blocks/rules/grid_geometry.h"
#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/level_text.h"

namespace zen::hexagon_blocks {

/// A level text that cannot be played: too few or too many fields, a field that is no number, a count or a code
/// out of range.
using LevelDataError = levelpack::LevelDataError;

enum class CellType { Blank = 0, Block = 1, Normal = 2 };

struct CellRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const CellRect&) const = default;
};

struct Shape {
  /// Its place in the level's shapes and in a save's placements.
  int index = 0;
  /// The code that marks its cells in the level text.
  int code = 0;
  CellRect bounds;
  /// Row by row from the top, left to right in a row; the cells of the first code block before those of the second.
  std::vector<CellPos> cellPositions;
  /// Whether the level's solution uses it; the others are extra shapes that may cover the grid as well.
  bool isNeededToSolve = false;

  /// Its first cell, by which it is placed, saved and hinted.
  CellPos Anchor() const { return cellPositions.front(); }
  /// On a triangle grid, whether its anchor's triangle points down.
  bool IsAnchorFlipped() const { return GridShape::IsFlipped(Anchor()); }
};

/// A shipped level, parsed: `timestamp,type,True|False,rows,cols,codes…[,codes…]`, True for flat-top hexagons. The
/// first block of codes gives a code to every cell, 0 blank, 1 blocked, any other the shape that covers it in the
/// solution; the optional second block gives the cells of the extra shapes (0 and 1 there are no shape).
struct ParsedLevel {
  std::string timestamp;
  LevelType levelType = LevelType::Square;
  HexagonOrientation hexagonOrientation = HexagonOrientation::Vertical;
  int yCells = 0, xCells = 0;
  /// By row, then by column.
  std::vector<std::vector<CellType>> gridCellTypes;
  std::vector<Shape> shapes;

  bool IsVertHexagons() const { return hexagonOrientation == HexagonOrientation::Vertical; }
  GridShape Grid() const { return {levelType, hexagonOrientation, xCells, yCells}; }
  /// Blank for a cell off the grid.
  CellType TypeAt(CellPos cell) const;
  /// Where the shape's cells land with its anchor on `cell`: none when one of them falls off the grid, on a blank
  /// or on a blocked cell.
  std::optional<std::vector<CellPos>> PlaceOfShape(int shapeIndex, CellPos cell) const;
};

/// The codes from which a level text is written: one a cell, by row, in each block; `second` may be empty.
struct LevelCodes {
  std::string timestamp;
  LevelType type = LevelType::Square;
  bool flatTop = false;
  int rows = 0, cols = 0;
  std::vector<int> first, second;
};

/// Throws LevelDataError, naming the field, for a text that cannot be played.
ParsedLevel ParseLevelText(std::string_view text);
/// What `ParseLevelText` reads.
std::string LevelText(const LevelCodes& codes);

/// One level of a pack, "{pack id}_{index}". Its text is read and parsed on the first look at any of its parsed
/// members; a text that does not parse is logged and throws LevelDataError, at every look.
class LevelData : public levelpack::PackLevel<LevelData, ParsedLevel, &ParseLevelText> {
 public:
  using PackLevel::PackLevel;

  const std::string& Timestamp() const { return Parsed().timestamp; }
  LevelType Type() const { return Parsed().levelType; }
  bool IsVertHexagons() const { return Parsed().IsVertHexagons(); }
  int YCells() const { return Parsed().yCells; }
  int XCells() const { return Parsed().xCells; }
  const std::vector<std::vector<CellType>>& GridCellTypes() const { return Parsed().gridCellTypes; }
  const std::vector<Shape>& Shapes() const { return Parsed().shapes; }
};

}  // namespace zen::hexagon_blocks
