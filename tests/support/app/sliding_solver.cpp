#include "support/app/sliding_solver.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace zen {
namespace {

using SlidingPuzzle::kHole;

/// A search that deepens step by step, bounded by how far the tiles are from their homes.
class Solver {
 public:
  explicit Solver(const SlidingPuzzle::FieldState& board) : tiles_(board.field), size_(board.size) {}

  int NextTile() {
    const int hole = static_cast<int>(std::ranges::find(tiles_, kHole) - tiles_.begin());
    if (size_ != 3 || !HasSolution()) return tiles_[hole % size_ == 0 ? hole + 1 : hole - 1];
    int distance = 0;
    for (int cell = 0; cell < size_ * size_; ++cell) distance += cell == hole ? 0 : Distance(cell, tiles_[cell] - 1);
    for (int moves = distance;; moves += 2) {
      if (const auto tile = Search(hole, -1, distance, moves)) return *tile;
    }
  }

 private:
  int Distance(int one, int other) const {
    return std::abs(one % size_ - other % size_) + std::abs(one / size_ - other / size_);
  }

  /// On a board of odd size, no slide changes whether the tiles out of order make an even number of pairs.
  bool HasSolution() const {
    std::ptrdiff_t pairs = 0;
    for (auto tile = tiles_.begin(); tile != tiles_.end(); ++tile) {
      pairs += std::count_if(tile, tiles_.end(), [&](int later) { return later != kHole && later < *tile; });
    }
    return pairs % 2 == 0;
  }

  /// The first tile of a solution within that many moves.
  std::optional<int> Search(int hole, int lastHole, int distance, int moves) {
    for (const int cell : {hole - size_, hole - 1, hole + 1, hole + size_}) {
      if (cell < 0 || cell >= size_ * size_ || cell == lastHole || Distance(cell, hole) != 1) continue;
      const int tile = tiles_[cell];
      const int rest = distance - Distance(cell, tile - 1) + Distance(hole, tile - 1);
      if (rest >= moves) continue;
      std::swap(tiles_[cell], tiles_[hole]);
      const bool solves = rest == 0 || Search(cell, hole, rest, moves - 1);
      std::swap(tiles_[cell], tiles_[hole]);
      if (solves) return tile;
    }
    return std::nullopt;
  }

  std::vector<int> tiles_;
  int size_;
};

}  // namespace

int NextTileToSlide(const SlidingPuzzle::FieldState& board) { return Solver(board).NextTile(); }

}  // namespace zen
