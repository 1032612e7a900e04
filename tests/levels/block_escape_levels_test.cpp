#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "games/levelpack/block_escape/rules/level_data.h"
#include "games/levelpack/packs/catalogue_file.h"
#include "support/engine/engine_test.h"

// The search here shares nothing with the level maker or the game's solver: it plays on a picture of the board, one
// letter a block, and walks the positions breadth first, so the first way out it meets is a shortest one.
namespace zen {
namespace {

using block_escape::LevelData;
using block_escape::ParsedLevel;
using levelpack::PackUnlockType;

/// The board as rows of letters, row 0 first: '.' is free, 'a' + k is block k.
using Picture = std::string;

struct Board {
  int n = 0;
  std::vector<bool> vertical;

  char& At(Picture& picture, int x, int y) const { return picture[x + y * n]; }
  char At(const Picture& picture, int x, int y) const { return picture[x + y * n]; }

  Picture Draw(const ParsedLevel& level) const {
    Picture picture(n * n, '.');
    for (std::size_t k = 0; k < level.blocks.size(); ++k) {
      for (const auto cell : level.blocks[k].CellsAt(level.blocks[k].pos))
        At(picture, cell.x, cell.y) = static_cast<char>('a' + k);
    }
    return picture;
  }

  /// The cells of block k, lowest first.
  std::vector<int> CellsOf(const Picture& picture, int k) const {
    std::vector<int> cells;
    for (int i = 0; i < n * n; ++i) {
      if (picture[i] == 'a' + k) cells.push_back(i);
    }
    return cells;
  }

  /// The picture with block k one cell further in `direction` along its axis, or none when the way is barred.
  std::optional<Picture> Step(const Picture& picture, int k, int direction) const {
    const std::vector<int> cells = CellsOf(picture, k);
    const int lead = direction > 0 ? cells.back() : cells.front();
    const int x = lead % n + (vertical[k] ? 0 : direction), y = lead / n + (vertical[k] ? direction : 0);
    if (x < 0 || y < 0 || x >= n || y >= n || At(picture, x, y) != '.') return std::nullopt;
    Picture moved = picture;
    At(moved, x, y) = static_cast<char>('a' + k);
    moved[direction > 0 ? cells.front() : cells.back()] = '.';
    return moved;
  }

  /// The picture with block k slid by `steps` cells, or none when it would cross anything on the way.
  std::optional<Picture> Slide(Picture picture, int k, int steps) const {
    for (int step = 0; step != steps; step += steps > 0 ? 1 : -1) {
      const auto next = Step(picture, k, steps > 0 ? 1 : -1);
      if (!next) return std::nullopt;
      picture = *next;
    }
    return picture;
  }

  bool SeesTheExit(const Picture& picture) const {
    const std::vector<int> cells = CellsOf(picture, 0);
    const int y = cells.back() / n;
    for (int x = cells.back() % n + 1; x < n; ++x) {
      if (At(picture, x, y) != '.') return false;
    }
    return true;
  }

  /// Block moves to the exit, the escape counted, or -1.
  int Shortest(const Picture& start) const {
    std::map<Picture, int> seen{{start, 0}};
    std::queue<Picture> open;
    open.push(start);
    while (!open.empty()) {
      const Picture picture = open.front();
      open.pop();
      if (SeesTheExit(picture)) return seen[picture] + 1;
      for (int k = 0; k < static_cast<int>(vertical.size()); ++k) {
        for (const int direction : {-1, 1}) {
          for (int steps = direction; auto next = Slide(picture, k, steps); steps += direction) {
            if (seen.emplace(*next, seen[picture] + 1).second) open.push(*next);
          }
        }
      }
    }
    return -1;
  }
};

class BlockEscapeLevelsTest : public EngineTest {
 protected:
  BlockEscapeLevelsTest() {
    const auto file = levelpack::ReadCatalogueFile("block_escape/catalogue");
    if (file) catalogue_ = levelpack::BuildCatalogue<LevelData>(*file, "block_escape/levels");
  }

  levelpack::Catalogue<LevelData> catalogue_;
};

TEST_F(BlockEscapeLevelsTest, TheCatalogueHasItsBundlesPacksAndEveryWayToOpenAPack) {
  ASSERT_GE(catalogue_.size(), 2u);
  std::set<PackUnlockType> types;
  // The stars a player can hold on reaching a pack: one a level before it, less what bought packs cost.
  int reachable = 0;
  std::set<std::string> ids;
  for (auto& bundle : catalogue_) {
    EXPECT_GE(bundle.packInfos.size(), 3u) << bundle.bundleName;
    for (auto& pack : bundle.packInfos) {
      EXPECT_TRUE(ids.insert(pack.packId).second) << pack.packId;
      EXPECT_GE(pack.LevelCount(), 25) << pack.packId;
      EXPECT_FALSE(pack.packName.empty());
      types.insert(pack.unlockType);
      if (pack.unlockType != PackUnlockType::None) EXPECT_LE(pack.unlockAmount, reachable) << pack.packId;
      if (pack.unlockType == PackUnlockType::Coins) reachable -= pack.unlockAmount;
      reachable += pack.LevelCount();
    }
  }
  EXPECT_EQ(types, (std::set{PackUnlockType::None, PackUnlockType::Coins, PackUnlockType::Stars}));
}

TEST_F(BlockEscapeLevelsTest, EachSolutionIsLegalAndShortestAndThePacksRiseInDifficulty) {
  std::set<std::string> layouts;
  for (auto& bundle : catalogue_) {
    for (auto& pack : bundle.packInfos) {
      std::vector<std::size_t> lengths;
      for (const LevelData& level : pack.LevelDatas()) {
        SCOPED_TRACE(level.Id());
        const ParsedLevel& parsed = level.Parsed();
        EXPECT_FALSE(parsed.timestamp.empty());
        EXPECT_EQ(parsed.gridSize, 6);
        ASSERT_FALSE(parsed.blocks[0].isVertical);
        Board board{parsed.gridSize, {}};
        for (const auto& block : parsed.blocks) {
          EXPECT_GE(block.size, 2);
          board.vertical.push_back(block.isVertical);
        }
        Picture picture = board.Draw(parsed);
        EXPECT_TRUE(layouts.insert(picture).second) << "the same board twice";
        const int shortest = board.Shortest(picture);

        const auto& moves = parsed.movesToComplete;
        ASSERT_FALSE(moves.empty());
        for (std::size_t m = 0; m < moves.size(); ++m) {
          const auto& move = moves[m];
          if (m > 0) EXPECT_NE(move.blockIndex, moves[m - 1].blockIndex) << "one block twice running, move " << m;
          const auto& block = parsed.blocks[move.blockIndex];
          const int first = board.CellsOf(picture, move.blockIndex).front();
          const int from = block.isVertical ? first / board.n : first % board.n;
          const int to = block.isVertical ? move.pos.y : move.pos.x;
          const auto next = board.Slide(picture, move.blockIndex, to - from);
          ASSERT_TRUE(next && to != from) << "move " << m << " is not a slide";
          if (m + 1 == moves.size()) {
            EXPECT_EQ(move.blockIndex, 0);
            EXPECT_EQ(move.pos.x, parsed.gridSize - parsed.blocks[0].size);
          }
          picture = *next;
        }
        EXPECT_EQ(static_cast<int>(moves.size()), shortest);
        lengths.push_back(moves.size());
      }
      EXPECT_TRUE(std::ranges::is_sorted(lengths)) << pack.packId;
      if (!lengths.empty()) EXPECT_LT(lengths.front(), lengths.back()) << pack.packId;
    }
  }
  EXPECT_GE(layouts.size(), 150u);
}

}  // namespace
}  // namespace zen
