#pragma once

#include <optional>
#include <string>
#include <vector>

// The three grids of hexagon blocks. A cell is named by its column x and its row y, row 0 on top. Square cells sit
// in rows and columns. Triangles point up where x + y is even and down where it is odd, each overlapping its row
// neighbours by half a width. Pointed-top hexagons shift their odd rows half a width right; flat-top hexagons shift
// their odd columns half a height down.
namespace zen::hexagon_blocks {

struct CellPos {
  int x = 0, y = 0;

  CellPos Copy() const { return *this; }
  bool operator==(const CellPos&) const = default;
  /// "[x,y]".
  std::string ToString() const;
};

enum class LevelType { Square = 0, Triangle = 1, Hexagon = 2 };
/// Vertical hexagons have a point on top, horizontal ones a flat side.
enum class HexagonOrientation { Vertical = 0, Horizontal = 1 };

struct GridShape {
  LevelType type = LevelType::Square;
  HexagonOrientation orientation = HexagonOrientation::Vertical;
  int xCells = 0, yCells = 0;

  bool Contains(CellPos cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < xCells && cell.y < yCells; }
  /// On a triangle grid, whether the cell's triangle points down.
  static bool IsFlipped(CellPos cell) { return (cell.x + cell.y) % 2 != 0; }
  /// The cells on the grid that share a side with this one.
  std::vector<CellPos> Neighbours(CellPos cell) const;
  /// Where the cells of a shape land when its cell `reference` lies on the grid cell `target`, in the shape's cell
  /// order: hexagon cells moved between shifted and unshifted lines keep the shape's form. None when a cell falls
  /// off the grid.
  std::optional<std::vector<CellPos>> Mapping(const std::vector<CellPos>& cells, CellPos reference,
                                              CellPos target) const;
};

struct TileSize {
  float width = 0, height = 0;
};

/// The size of one tile of the grid, the largest that lets the whole grid fit in `width` × `height` and none larger
/// than `maxCellSize`.
TileSize GridTileSize(const GridShape& grid, float width, float height, float maxCellSize);

struct TilePoint {
  float x = 0, y = 0;
};

/// The centre of a cell's tile, y up, cell (0, 0) at the origin.
TilePoint GridTilePosition(const GridShape& grid, CellPos cell, TileSize tile);

}  // namespace zen::hexagon_blocks
