/*
 * Finds the fewest moves that free block 0 by a breadth-first search over positions. Search turns
 * a position into a grid of covered cells, tests whether the way out is open and lists the
 * positions one slide away; ShortestSolution keeps the queue and the distance of each position
 * seen. Only the place along a block's own line varies, so a short string describes a whole board
 * and serves as the hash key.
 */
#include "shortest.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace zen::levels {
namespace {

using block_escape::ParsedLevel;

/// A position is the place of each block along its own line, one character a block.
using Position = std::string;

class Search {
 public:
  explicit Search(const ParsedLevel& level) : level_(level), n_(level.gridSize) {}

  Position Start() const {
    Position start;
    // A place is kept in one char, so the grid's side must stay within what a char holds.
    for (const auto& block : level_.blocks) start += static_cast<char>(block.isVertical ? block.pos.y : block.pos.x);
    return start;
  }

  /// Which block covers each cell, or -1.
  std::vector<int> Cells(const Position& position) const {
    std::vector<int> cells(static_cast<std::size_t>(n_) * n_, -1);
    for (std::size_t b = 0; b < position.size(); ++b) {
      for (int i = 0; i < level_.blocks[b].size; ++i)
        cells[Index(position, static_cast<int>(b), i)] = static_cast<int>(b);
    }
    return cells;
  }

  // Block 0 is taken to lie in a row and to leave on the right. With size 2 at x = 1 on a grid of
  // 6, the cells at x = 3, 4 and 5 must be empty.
  bool Escapes(const Position& position, const std::vector<int>& cells) const {
    const int row = level_.blocks[0].pos.y;
    for (int x = position[0] + level_.blocks[0].size; x < n_; ++x) {
      if (cells[x + row * n_] != -1) return false;
    }
    return true;
  }

  template <class Visit>
  void ForEachNext(const Position& position, const std::vector<int>& cells, Visit visit) const {
    for (std::size_t b = 0; b < position.size(); ++b) {
      const int size = level_.blocks[b].size;
      for (const int dir : {-1, 1}) {
        // Each step enters just one new cell, as the cells before it were found empty on earlier
        // steps. The first covered cell ends the slide, since blocks cannot jump.
        for (int place = position[b] + dir; place >= 0 && place + size <= n_; place += dir) {
          // The cell that the block's leading end enters.
          const int entered = dir < 0 ? place : place + size - 1;
          if (cells[Cell(static_cast<int>(b), entered)] != -1) break;
          Position next = position;
          next[b] = static_cast<char>(place);
          visit(next);
        }
      }
    }
  }

 private:
  std::size_t Index(const Position& position, int block, int along) const {
    return Cell(block, position[block] + along);
  }
  std::size_t Cell(int block, int along) const {
    const auto& info = level_.blocks[block];
    return info.isVertical ? info.pos.x + along * n_ : along + info.pos.y * n_;
  }

  // Held by reference, so the level must outlive the search.
  const ParsedLevel& level_;
  int n_;
};

}  // namespace

std::optional<int> ShortestSolution(const ParsedLevel& level) {
  const Search search(level);
  std::unordered_map<Position, int> distance{{search.Start(), 0}};
  std::deque<Position> queue{search.Start()};
  while (!queue.empty()) {
    const Position position = queue.front();
    queue.pop_front();
    const int moves = distance[position];
    const std::vector<int> cells = search.Cells(position);
    if (search.Escapes(position, cells)) return moves + 1;
    search.ForEachNext(position, cells, [&](const Position& next) {
      // Positions leave the queue in order of distance, so the first time one is reached is the
      // shortest. Recording it on entry keeps it from being queued twice.
      if (distance.try_emplace(next, moves + 1).second) queue.push_back(next);
    });
  }
  return std::nullopt;
}

}  // namespace zen::levels
