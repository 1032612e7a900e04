/*
 * Gives neighbours, shape placement, tile size and tile position for the square, triangle and
 * hexagon grids. Hexagon grids shift their odd lines by half a tile, rows when Vertical and
 * columns when Horizontal. Neighbours, Mapping and GridTilePosition each allow for this by the
 * parity of the line, so they must keep agreeing on which lines are shifted.
 */
#include "games/levelpack/hexagon_blocks/rules/grid_geometry.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace zen::hexagon_blocks {
namespace {

constexpr float kHalfRootThree = 0.8660254f;
// The inverse of kHalfRootThree, so tiles keep their proportions whichever side is worked out
// first.
constexpr float kTwoByRootThree = 1.1547005f;
constexpr float kFourThirds = 1.3333334f;

// Compares with 0 and not with 1, because -3 % 2 is -1: lines before the grid's first one also get
// the right parity.
bool IsOdd(int value) { return value % 2 != 0; }

}  // namespace

std::string CellPos::ToString() const { return fmt::format("[{},{}]", x, y); }

std::vector<CellPos> GridShape::Neighbours(CellPos cell) const {
  const auto [x, y] = cell;
  std::vector<CellPos> around;
  switch (type) {
    case LevelType::Square:
      around = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      break;
    case LevelType::Triangle:
      // A triangle pointing up has its base below, one pointing down its base above.
      around = {{x - 1, y}, {x + 1, y}, {x, IsFlipped(cell) ? y - 1 : y + 1}};
      break;
    case LevelType::Hexagon:
      if (orientation == HexagonOrientation::Vertical) {
        // The rows above and below offer the same two columns: [2,1], on a shifted row, touches
        // columns 2 and 3 there, while [2,2] touches 1 and 2.
        const int left = IsOdd(y) ? x : x - 1;
        around = {{x - 1, y}, {x + 1, y}, {left, y - 1}, {left + 1, y - 1}, {left, y + 1}, {left + 1, y + 1}};
      } else {
        const int top = IsOdd(x) ? y : y - 1;
        around = {{x, y - 1}, {x, y + 1}, {x - 1, top}, {x - 1, top + 1}, {x + 1, top}, {x + 1, top + 1}};
      }
      break;
  }
  std::erase_if(around, [this](CellPos next) { return !Contains(next); });
  return around;
}

std::optional<std::vector<CellPos>> GridShape::Mapping(const std::vector<CellPos>& cells, CellPos reference,
                                                       CellPos target) const {
  const bool vertical = orientation == HexagonOrientation::Vertical;
  // Plain offsets keep a hexagon shape's form only between lines of equal parity.
  const bool shifts = type == LevelType::Hexagon &&
                      (vertical ? IsOdd(reference.y) != IsOdd(target.y) : IsOdd(reference.x) != IsOdd(target.x));
  // Going from an even line to an odd one, cells an odd number of lines away move one further;
  // going back, one less. With Vertical, reference [0,0] and target [0,1], the cell [0,1] would
  // land on [0,2] by its offset alone and goes to [1,2] instead.
  const int shift = (vertical ? IsOdd(reference.y) : IsOdd(reference.x)) ? -1 : 1;
  std::vector<CellPos> mapped;
  mapped.reserve(cells.size());
  for (const CellPos cell : cells) {
    CellPos on{target.x + cell.x - reference.x, target.y + cell.y - reference.y};
    if (shifts && vertical && IsOdd(std::abs(cell.y - reference.y))) on.x += shift;
    if (shifts && !vertical && IsOdd(std::abs(cell.x - reference.x))) on.y += shift;
    if (!Contains(on)) return std::nullopt;
    mapped.push_back(on);
  }
  return mapped;
}

TileSize GridTileSize(const GridShape& grid, float width, float height, float maxCellSize) {
  // An empty grid gets a zero size, which also keeps the divisions below from dividing by zero.
  if (grid.xCells <= 0 || grid.yCells <= 0) return {};
  const auto x = static_cast<float>(grid.xCells), y = static_cast<float>(grid.yCells);
  const float m = maxCellSize;
  switch (grid.type) {
    case LevelType::Square: {
      const float side = std::min({m, width / x, height / y});
      return {side, side};
    }
    case LevelType::Triangle: {
      // Each triangle overlaps the next by half a width, so 5 columns take 3 widths: a room 300
      // wide gives 100, and a height of 86.6. Two rows then need 173.2; in a room 150 high the
      // height becomes 75 and the width 86.6, if `m` allows.
      TileSize tile{std::min(m, width / ((x + 1) * 0.5f)), 0};
      tile.height = tile.width * kHalfRootThree;
      if (tile.height * y > height) {
        tile.height = std::min(m, height / y);
        tile.width = tile.height * kTwoByRootThree;
      }
      return tile;
    }
    case LevelType::Hexagon:
      if (grid.orientation == HexagonOrientation::Vertical) {
        TileSize tile{std::min(m, width / (x + 0.5f)), 0};
        tile.height = tile.width * kTwoByRootThree;
        if (tile.height * (0.75f * y + 0.25f) > height) {
          tile.height = std::min(m, height / (y + 0.25f) * kFourThirds);
          tile.width = tile.height * kHalfRootThree;
        }
        return tile;
      } else {
        const float highest = std::min(m, height / (y + 0.5f));
        TileSize tile{std::min(m, width / (x + 0.25f) * kFourThirds), 0};
        tile.height = tile.width * kHalfRootThree;
        if (tile.height * (y + 0.5f) > height) tile = {highest * kTwoByRootThree, highest};
        return tile;
      }
  }
  return {};
}

TilePoint GridTilePosition(const GridShape& grid, CellPos cell, TileSize tile) {
  const auto x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
  const auto [w, h] = tile;
  switch (grid.type) {
    case LevelType::Square:
      return {x * w, -y * h};
    case LevelType::Triangle:
      return {x * w * 0.5f, -y * h};
    case LevelType::Hexagon:
      if (grid.orientation == HexagonOrientation::Vertical)
        return {x * w + (IsOdd(cell.y) ? w / 2 : 0), -y * h * 0.75f};
      // Flat-top columns stand three quarters of a width apart. With y up, the odd columns' shift
      // down is subtracted.
      return {x * w * 0.75f, -y * h - (IsOdd(cell.x) ? h / 2 : 0)};
  }
  return {};
}

}  // namespace zen::hexagon_blocks
