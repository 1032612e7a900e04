#include "search.h"

#include <bit>

namespace zen::levels {
namespace {

/// Backtracking, always at the cell with the fewest choices.
class Search {
 public:
  explicit Search(const Grid& puzzle) {
    for (int cell = 0; cell < kCells; ++cell) {
      if (puzzle[cell] != 0) Toggle(cell, puzzle[cell]);
    }
  }

  /// Stops at `limit`, and then leaves the last solution standing.
  int CountSolutions(int limit) {
    const int cell = TightestCell();
    if (cell == kCells) return 1;
    int count = 0;
    for (const int digit : digitOrder) {
      if (!(Choices(cell) & MaskOf(digit))) continue;
      Toggle(cell, digit);
      count += CountSolutions(limit - count);
      if (count == limit) break;
      Toggle(cell, digit);
    }
    return count;
  }

  Grid grid{};
  std::array<int, kSide> digitOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};

 private:
  Mask Choices(int cell) const { return kAll & ~(rows_[RowOf(cell)] | columns_[ColumnOf(cell)] | boxes_[BoxOf(cell)]); }

  int TightestCell() const {
    int tightest = kCells;
    int fewest = kSide + 1;
    for (int cell = 0; cell < kCells && fewest > 1; ++cell) {
      if (grid[cell] != 0) continue;
      if (const int count = std::popcount(Choices(cell)); count < fewest) {
        tightest = cell;
        fewest = count;
      }
    }
    return tightest;
  }

  void Toggle(int cell, int digit) {
    grid[cell] ^= digit;
    for (Mask* used : {&rows_[RowOf(cell)], &columns_[ColumnOf(cell)], &boxes_[BoxOf(cell)]}) *used ^= MaskOf(digit);
  }

  std::array<Mask, kSide> rows_{}, columns_{}, boxes_{};
};

}  // namespace

Grid RandomSolution(Random& random) {
  // The boxes of the diagonal do not see each other, so any filling of them can be completed.
  Grid seed{};
  std::array digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const int box : {0, 4, 8}) {
    random.Shuffle(digits);
    for (int place = 0; place < kSide; ++place) seed[kHouses[2 * kSide + box][place]] = digits[place];
  }
  Search search(seed);
  random.Shuffle(search.digitOrder);
  search.CountSolutions(1);
  return search.grid;
}

bool HasOneSolution(const Grid& puzzle) { return Search(puzzle).CountSolutions(2) == 1; }

}  // namespace zen::levels
