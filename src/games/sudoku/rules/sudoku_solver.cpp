/*
 * Finds the next cell that logic can decide and hands back its index. Candidates turns the board
 * into a set of digits for each cell, and Solve tries the entries of kTechniques on it. Nothing is
 * kept between calls: CanSolve fills the found cell and starts again from a new Candidates, until
 * Solve finds no more.
 */
#include "games/sudoku/rules/sudoku_solver.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/logs.h"

namespace zen::Sudoku::SudokuSolver {
namespace {

/// Bit d - 1 stands for the digit d.
using Digits = std::bitset<FieldWidth>;

/// What a board's right digits leave open in each cell. A solved cell has just its own digit.
class Candidates {
 public:
  // Two passes are needed, since an open cell can be worked out only once all solved digits are
  // gathered. With 1, 2, 3 in the row, 4 in the column and 5 in the box, 6 to 9 stay open. IsOpen
  // reads the caller's cells, which must outlive this object.
  explicit Candidates(std::span<const DataBlock> blocks) : blocks_(blocks) {
    if (blocks.size() != TotalBlocksCount) throw std::invalid_argument("A sudoku board has 81 cells");
    std::array<Digits, FieldWidth> rows, columns, boxes;
    for (int cell = 0; cell < TotalBlocksCount; ++cell) {
      if (IsOpen(cell)) continue;
      digits_[cell].set(blocks[cell].andNum - 1);
      rows[RowOf(cell)] |= digits_[cell];
      columns[ColumnOf(cell)] |= digits_[cell];
      boxes[BoxOf(cell)] |= digits_[cell];
    }
    for (int cell = 0; cell < TotalBlocksCount; ++cell) {
      if (IsOpen(cell)) digits_[cell] = ~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]);
    }
  }

  bool IsOpen(int cell) const { return !blocks_[cell].IsSolved(); }
  Digits Of(int cell) const { return digits_[cell]; }

 private:
  std::span<const DataBlock> blocks_;
  std::array<Digits, TotalBlocksCount> digits_;
};

bool HasSingleCandidate(const Candidates& candidates, int cell, const Unit&) {
  return candidates.Of(cell).count() <= 1;
}

// Joins the digits of the unit's other cells, solved ones included; a digit missing from the union
// can go only here. If the others leave out just 7, this cell is 7. With no other cell open, the
// cell has a single candidate already.
bool IsHiddenSingle(const Candidates& candidates, int cell, const Unit& unit) {
  Digits elsewhere;
  bool othersOpen = false;
  for (const int other : unit) {
    if (other == cell) continue;
    elsewhere |= candidates.Of(other);
    othersOpen |= candidates.IsOpen(other);
  }
  return othersOpen && !elsewhere.all();
}

// Two other cells with the same two candidates use both digits up, so a cell with 3 and 5 beside
// two cells with 3 and 8 must be 5.
bool TouchesNakedPair(const Candidates& candidates, int cell, const Unit& unit) {
  if (candidates.Of(cell).count() != 2) return false;
  std::vector<Digits> pairs;
  for (const int other : unit) {
    if (other != cell && candidates.Of(other).count() == 2) pairs.push_back(candidates.Of(other));
  }
  const auto naked = std::ranges::find_if(pairs, [&](Digits pair) { return std::ranges::count(pairs, pair) > 1; });
  return naked != pairs.end() && (*naked & candidates.Of(cell)).any();
}

struct Search {
  std::string_view name;
  int (*partOf)(int);
};

struct Technique {
  bool (*decides)(const Candidates&, int cell, const Unit&);
  std::vector<Search> searches;
};

// Solve tries one technique on every cell before the next, so a harder one is reported only when
// the easier ones find nothing.
const std::array<Technique, 3> kTechniques{{
    {HasSingleCandidate, {{"LIGHT Exclude", BoxOf}}},
    {IsHiddenSingle, {{"MEDIUM Block", BoxOf}, {"MEDIUM Column", ColumnOf}, {"MEDIUM Row", RowOf}}},
    {TouchesNakedPair, {{"HARD Fast Column", ColumnOf}, {"HARD Fast Row", RowOf}, {"HARD Fast Box", BoxOf}}},
}};

std::vector<DataBlock> StartingCells(const DataGame& level) {
  auto blocks = level.blocks;
  for (DataBlock& block : blocks) block.num = block.canEdit ? 0 : block.andNum;
  return blocks;
}

}  // namespace

int Solve(std::span<const DataBlock> blocks) {
  const Candidates candidates(blocks);
  for (const auto& [decides, searches] : kTechniques) {
    for (int cell = 0; cell < TotalBlocksCount; ++cell) {
      if (!candidates.IsOpen(cell)) continue;
      for (const auto& [name, partOf] : searches) {
        if (!decides(candidates, cell, UnitAround(cell, partOf))) continue;
        Logs::Info("{} search success: {} ({}, {})", name, blocks[cell].andNum, ColumnOf(cell), RowOf(cell));
        return cell;
      }
    }
  }
  return kNoCell;
}

int Solve(const DataGame& level) { return Solve(StartingCells(level)); }

bool CanSolve(const DataGame& level) {
  auto blocks = StartingCells(level);
  // Each round makes one open cell solved, so there are at most 81 of them.
  for (int cell = Solve(blocks); cell != kNoCell; cell = Solve(blocks)) blocks[cell].num = blocks[cell].andNum;
  return std::ranges::all_of(blocks, &DataBlock::IsSolved);
}

void FillPossibleNumbers(std::span<DataBlock> blocks) {
  const Candidates candidates(blocks);
  for (int cell = 0; cell < TotalBlocksCount; ++cell) {
    if (!candidates.IsOpen(cell)) continue;
    // Note 0 stands for the digit 1.
    for (int note = 0; note < FieldWidth; ++note) blocks[cell].hintNum[note] = candidates.Of(cell)[note];
  }
}

}  // namespace zen::Sudoku::SudokuSolver
