#include "games/levelpack/hexagon_blocks/rules/grid_geometry.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace zen::hexagon_blocks {
namespace {

constexpr GridShape kSquare{LevelType::Square, HexagonOrientation::Vertical, 5, 5};
constexpr GridShape kTriangle{LevelType::Triangle, HexagonOrientation::Vertical, 5, 5};
constexpr GridShape kPointedTop{LevelType::Hexagon, HexagonOrientation::Vertical, 5, 5};
constexpr GridShape kFlatTop{LevelType::Hexagon, HexagonOrientation::Horizontal, 5, 5};

std::vector<CellPos> Sorted(std::vector<CellPos> cells) {
  std::ranges::sort(cells, [](CellPos a, CellPos b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
  return cells;
}

float Distance(TilePoint a, TilePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(GridGeometryTest, NeighboursShareASideOnEachGrid) {
  struct Case {
    GridShape grid;
    CellPos cell;
    std::vector<CellPos> neighbours;
  };
  const Case cases[] = {
      {kSquare, {2, 2}, {{2, 1}, {1, 2}, {3, 2}, {2, 3}}},
      {kSquare, {0, 0}, {{1, 0}, {0, 1}}},
      // (2, 2) points up: its base lies on the row below. (3, 2) points down: its base lies on the row above.
      {kTriangle, {2, 2}, {{1, 2}, {3, 2}, {2, 3}}},
      {kTriangle, {3, 2}, {{3, 1}, {2, 2}, {4, 2}}},
      // Odd rows are shifted right, so an even row meets the row above at x - 1 and x, an odd one at x and x + 1.
      {kPointedTop, {2, 2}, {{1, 1}, {2, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}}},
      {kPointedTop, {2, 1}, {{2, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}, {3, 2}}},
      // Odd columns are shifted down.
      {kFlatTop, {2, 2}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 3}}},
      {kFlatTop, {1, 2}, {{1, 1}, {0, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}},
      {kFlatTop, {4, 4}, {{3, 3}, {4, 3}, {3, 4}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cell.ToString());
    EXPECT_EQ(Sorted(test.grid.Neighbours(test.cell)), Sorted(test.neighbours));
  }
}

TEST(GridGeometryTest, NeighboursAreTheTilesThatTouchOnScreen) {
  // Tiles whose centres lie one side's span apart are the neighbours, and no others are that close.
  for (const GridShape grid : {kSquare, kPointedTop, kFlatTop}) {
    const TileSize tile = GridTileSize(grid, 1000, 1000, 1000);
    const float apart = grid.type == LevelType::Square                     ? tile.width
                        : grid.orientation == HexagonOrientation::Vertical ? tile.width
                                                                           : tile.height;
    for (int y = 0; y < grid.yCells; ++y) {
      for (int x = 0; x < grid.xCells; ++x) {
        const std::vector<CellPos> neighbours = grid.Neighbours({x, y});
        for (int oy = 0; oy < grid.yCells; ++oy) {
          for (int ox = 0; ox < grid.xCells; ++ox) {
            if (ox == x && oy == y) continue;
            const float distance =
                Distance(GridTilePosition(grid, {x, y}, tile), GridTilePosition(grid, {ox, oy}, tile));
            EXPECT_EQ(std::abs(distance - apart) < 0.01f * apart, std::ranges::count(neighbours, CellPos{ox, oy}) == 1)
                << x << "," << y << " and " << ox << "," << oy;
          }
        }
      }
    }
  }
}

TEST(GridGeometryTest, TilesFitTheAreaAndStayWithinTheLargestSize) {
  const TileSize square = GridTileSize({LevelType::Square, {}, 4, 8}, 800, 800, 1000);
  EXPECT_FLOAT_EQ(square.width, 100);
  EXPECT_FLOAT_EQ(square.height, 100);
  EXPECT_FLOAT_EQ(GridTileSize({LevelType::Square, {}, 2, 2}, 800, 800, 150).width, 150);
  // Seven triangles side by side span four widths.
  const TileSize triangle = GridTileSize({LevelType::Triangle, {}, 7, 2}, 800, 800, 1000);
  EXPECT_FLOAT_EQ(triangle.width, 200);
  EXPECT_NEAR(triangle.height, 173.2f, 0.1f);
  const TileSize tall = GridTileSize({LevelType::Hexagon, HexagonOrientation::Vertical, 2, 10}, 800, 800, 1000);
  EXPECT_LE(tall.height * (0.75f * 10 + 0.25f), 800 * 1.01f);
  EXPECT_NEAR(tall.width, tall.height * 0.8660254f, 0.01f);
  const TileSize wide = GridTileSize({LevelType::Hexagon, HexagonOrientation::Horizontal, 10, 2}, 800, 800, 1000);
  // Flat-top rows are sized a little over the width, as the board has always drawn them.
  EXPECT_NEAR(wide.width, 800 / 10.25f * 4 / 3, 0.01f);
  EXPECT_NEAR(wide.height, wide.width * 0.8660254f, 0.01f);
  EXPECT_EQ(GridTileSize({LevelType::Square, {}, 0, 3}, 800, 800, 100).width, 0);
}

TEST(GridGeometryTest, AShapeKeepsItsFormWhenItMovesBetweenShiftedAndUnshiftedLines) {
  // On pointed-top hexagons, (1, 0) and (1, 1) touch; moved down a row they become (1, 1) and (2, 2).
  const std::vector<CellPos> pair{{1, 0}, {1, 1}};
  EXPECT_EQ(kPointedTop.Mapping(pair, {1, 0}, {1, 1}), (std::vector<CellPos>{{1, 1}, {2, 2}}));
  EXPECT_EQ(kPointedTop.Mapping(pair, {1, 0}, {3, 2}), (std::vector<CellPos>{{3, 2}, {3, 3}}));
  const std::vector<CellPos> column{{0, 1}, {1, 1}};
  EXPECT_EQ(kFlatTop.Mapping(column, {0, 1}, {1, 1}), (std::vector<CellPos>{{1, 1}, {2, 2}}));
  EXPECT_EQ(kSquare.Mapping(pair, {1, 0}, {4, 3}), (std::vector<CellPos>{{4, 3}, {4, 4}}));
  EXPECT_FALSE(kSquare.Mapping(pair, {1, 0}, {4, 4}));
  // Wherever it lands, a mapped pair of neighbours stays a pair of neighbours.
  for (const GridShape grid : {kPointedTop, kFlatTop}) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        for (const CellPos next : grid.Neighbours({x, y})) {
          const auto mapped = grid.Mapping({{x, y}, next}, {x, y}, {1, 2});
          if (!mapped) continue;
          EXPECT_EQ(std::ranges::count(grid.Neighbours((*mapped)[0]), (*mapped)[1]), 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zen::hexagon_blocks
