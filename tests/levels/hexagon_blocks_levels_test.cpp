/*
 * Checks the shipped catalogue mode by mode, then lays each level's shapes on its grid. The shapes
 * needed to solve a level must cover its normal cells exactly once, while the extra ones must be
 * in one piece and fit. A flood fill over the grid's neighbours decides whether a shape is in one
 * piece.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/levelpack/hexagon_blocks/rules/level_files.h"
#include "support/engine/engine_test.h"

// The checks here walk the shipped levels cell by cell, with the grid's own idea of which cells touch.
namespace zen {
namespace {

using hexagon_blocks::CellPos;
using hexagon_blocks::CellType;
using hexagon_blocks::LevelData;
using hexagon_blocks::ParsedLevel;
using hexagon_blocks::Shape;

class HexagonBlocksLevelsTest : public EngineTest {
 protected:
  HexagonBlocksLevelsTest() : catalogue_(hexagon_blocks::ReadCatalogue()) {}

  hexagon_blocks::Catalogue catalogue_;
};

/// Whether the cells form one piece on the level's grid.
bool IsConnected(const ParsedLevel& level, const std::vector<CellPos>& cells) {
  // The list is both the queue and the result: it grows while the loop walks it, by index because
  // growth may move its elements. The cells must not be empty, as the first is the start.
  std::vector<CellPos> reached{cells.front()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const CellPos next : level.Grid().Neighbours(reached[i])) {
      if (std::ranges::count(cells, next) == 1 && std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  // Only distinct cells of the shape get in, so equal sizes mean that all were reached. With three
  // cells of which one lies apart, 2 is held against 3; a cell listed twice fails likewise.
  return reached.size() == cells.size();
}

TEST_F(HexagonBlocksLevelsTest, EachModeHasItsBundleOfThreePacksOrMore) {
  // Stops the test on any other count, since the mode is the index into the catalogue below.
  ASSERT_EQ(catalogue_.size(), 3u);
  for (int mode = 0; mode < 3; ++mode) {
    auto& bundle = catalogue_[mode];
    EXPECT_EQ(bundle.gameMode, mode);
    EXPECT_GE(bundle.packInfos.size(), 3u);
    // Started anew for each bundle: levels of two modes may share a timestamp.
    std::set<std::string> stamps;
    for (auto& pack : bundle.packInfos) {
      SCOPED_TRACE(pack.packId);
      EXPECT_GE(pack.LevelCount(), 25);
      for (const LevelData& level : pack.LevelDatas()) {
        EXPECT_EQ(static_cast<int>(level.Type()), mode);
        EXPECT_TRUE(stamps.insert(level.Timestamp()).second) << level.Id() << " shares its timestamp";
      }
    }
  }
  EXPECT_EQ(catalogue_[0].packInfos[0].unlockType, levelpack::PackUnlockType::None);
}

TEST_F(HexagonBlocksLevelsTest, TheShapesTileEveryGridExactlyAndTheExtraShapesFitToo) {
  for (auto& bundle : catalogue_) {
    for (auto& pack : bundle.packInfos) {
      int lastShapes = 0, firstShapes = 0;
      for (const LevelData& level : pack.LevelDatas()) {
        SCOPED_TRACE(level.Id());
        const ParsedLevel& parsed = level.Parsed();
        std::set<std::pair<int, int>> covered;
        int needed = 0;
        for (const Shape& shape : parsed.shapes) {
          EXPECT_TRUE(IsConnected(parsed, shape.cellPositions)) << "shape " << shape.index;
          EXPECT_GE(shape.cellPositions.size(), 2u) << "shape " << shape.index;
          // Every shape fits where the level puts it, on free cells of the grid.
          EXPECT_TRUE(parsed.PlaceOfShape(shape.index, shape.Anchor())) << "shape " << shape.index;
          // Extra shapes stay out of the cover, which the needed ones must fill by themselves.
          if (!shape.isNeededToSolve) continue;
          ++needed;
          // If an extra shape stood at index 3, the fourth needed one would have index 4 where 3
          // is expected.
          EXPECT_EQ(shape.index, needed - 1) << "the needed shapes come first";
          for (const CellPos cell : shape.cellPositions) {
            EXPECT_TRUE(covered.emplace(cell.x, cell.y).second) << cell.ToString() << " is covered twice";
          }
        }
        int normal = 0;
        for (int y = 0; y < parsed.yCells; ++y) {
          for (int x = 0; x < parsed.xCells; ++x) {
            if (parsed.gridCellTypes[y][x] != CellType::Normal) continue;
            ++normal;
            EXPECT_TRUE(covered.contains({x, y})) << CellPos{x, y}.ToString() << " is left free";
          }
        }
        // The loop above shows that no normal cell is left out; equal counts add that no shape
        // lies on another kind of cell.
        EXPECT_EQ(static_cast<int>(covered.size()), normal);
        if (level.LevelIndex() == 0) firstShapes = needed;
        // Overwritten by each level, so the last one's count remains. Only the two ends of a pack
        // are compared, and a dip between them passes.
        lastShapes = needed;
      }
      EXPECT_GT(lastShapes, firstShapes) << pack.packId << " does not grow";
    }
  }
}

}  // namespace
}  // namespace zen
