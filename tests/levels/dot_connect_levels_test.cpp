/*
 * Walks the shipped catalogue in its own order and replays every level's lines on a grid of
 * counters, to compare with the cells that the level marks open. The fixture reads the catalogue
 * afresh for each test, so the tests share no state. The averages of one pack are carried to the
 * next, across bundles too, which puts the order of the catalogue itself under test.
 */
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "games/levelpack/dot_connect/rules/level_data.h"
#include "support/engine/engine_test.h"

// Each shipped level's solution paths, checked against the rules of the board: the parser's own checks are not
// relied on beyond the reading of the text.
namespace zen {
namespace {

using dot_connect::CellPos;
using dot_connect::LevelData;
using dot_connect::Line;
using dot_connect::ParsedLevel;

class DotConnectLevelsTest : public EngineTest {
 protected:
  DotConnectLevelsTest() : catalogue_(dot_connect::ReadCatalogue()) {}

  dot_connect::Catalogue catalogue_;
};

// Steps along rows and columns are added up: (2,3) to (2,4) gives 1, the diagonal (2,3) to (3,4)
// gives 2, and a cell with itself 0, so a line that stands still fails as well.
bool AreNeighbours(CellPos a, CellPos b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

TEST_F(DotConnectLevelsTest, ThreeBundlesOfTwoPacksOrMoreWithIdsOfTheirOwn) {
  ASSERT_GE(catalogue_.size(), 3u);
  // Kept across all bundles, so an id used again in another pack fails too.
  std::set<std::string> ids;
  for (auto& bundle : catalogue_) {
    EXPECT_GE(bundle.packInfos.size(), 2u) << bundle.bundleName;
    for (auto& pack : bundle.packInfos) {
      SCOPED_TRACE(pack.packId);
      EXPECT_GE(pack.LevelCount(), 25);
      for (const LevelData& level : pack.LevelDatas()) {
        EXPECT_TRUE(ids.insert(level.Id()).second) << level.Id() << " is not unique";
        EXPECT_EQ(level.Id().find('\r'), std::string::npos);
      }
    }
  }
  EXPECT_EQ(catalogue_[0].packInfos[0].unlockType, levelpack::PackUnlockType::None);
}

TEST_F(DotConnectLevelsTest, ThePathsCoverEveryOpenCellOnceAndTheLevelsGrow) {
  int lastCells = 0;
  double lastLines = 0;
  for (auto& bundle : catalogue_) {
    for (auto& pack : bundle.packInfos) {
      int packCells = 0, packLines = 0;
      for (const LevelData& level : pack.LevelDatas()) {
        SCOPED_TRACE(level.Id());
        const ParsedLevel& parsed = level.Parsed();
        // Counts rather than flags: a cell crossed twice shows as 2.
        std::vector<std::vector<int>> cover(parsed.rows, std::vector<int>(parsed.cols, 0));
        for (std::size_t index = 0; index < parsed.lines.size(); ++index) {
          const Line& line = parsed.lines[index];
          EXPECT_GE(line.size(), 3u) << "line " << index;
          EXPECT_FALSE(AreNeighbours(line.front(), line.back())) << "the dots of line " << index << " touch";
          for (std::size_t i = 0; i < line.size(); ++i) {
            // Stops the test, as the next line would index outside the grid.
            ASSERT_TRUE(parsed.Contains(line[i]));
            ++cover[line[i].row][line[i].col];
            if (i > 0) EXPECT_TRUE(AreNeighbours(line[i - 1], line[i])) << "line " << index << " jumps at " << i;
          }
        }
        for (int row = 0; row < parsed.rows; ++row) {
          for (int col = 0; col < parsed.cols; ++col) {
            // A cell that is not open must stay at 0, so a line through it fails.
            const int expected = parsed.cells[row][col] == dot_connect::kOpen ? 1 : 0;
            EXPECT_EQ(cover[row][col], expected) << "cell " << CellPos{row, col}.ToString();
          }
        }
        packCells += parsed.rows * parsed.cols;
        packLines += static_cast<int>(parsed.lines.size());
      }
      // Pack by pack, in the order they are offered, the boards grow and hold more lines.
      const int cells = packCells / pack.LevelCount();
      // Kept as a fraction, unlike the cells: 130 lines in 25 levels make 5.2, which beats 5.0,
      // where whole numbers would tie.
      const double lines = static_cast<double>(packLines) / pack.LevelCount();
      EXPECT_GE(cells, lastCells) << pack.packId;
      EXPECT_GT(lines, lastLines) << pack.packId;
      lastCells = cells;
      lastLines = lines;
    }
  }
}

}  // namespace
}  // namespace zen
