/*
 * Draws dot-connect levels at random and keeps those that meet the rules of the pack's plan.
 * MakeDotLevel lays out a grid with cut corners and blocks, covers its open cells with walks,
 * joins walks that came out too short onto neighbours, and starts over when the result breaks a
 * rule. MakeDotLevels does this for each level of each plan, drops repeats by their mark and
 * writes the files. One Random runs through all of it, so a change to one plan also changes the
 * levels made after it.
 */
#include "level_maker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "../common/pack_plan.h"

namespace zen::levels {
namespace {

using dot_connect::CellPos;
using dot_connect::Line;
using dot_connect::ParsedLevel;

// Draws of a whole grid with its paths before MakeDotLevel gives up on a level.
constexpr int kTries = 3000;

bool AreNeighbours(CellPos a, CellPos b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

// Tracks which open cells of a level are covered by a path. It refers to the level without copying
// it, so the level must outlive it.
class Board {
 public:
  explicit Board(const ParsedLevel& level) : level_(level), taken_(level.rows, std::vector<bool>(level.cols)) {}

  // FreeAround also asks about cells beyond the edge, so IsOpen has to refuse those before
  // `taken_` is indexed.
  bool IsFree(CellPos cell) const { return level_.IsOpen(cell) && !taken_[cell.row][cell.col]; }
  void Take(CellPos cell) { taken_[cell.row][cell.col] = true; }
  void Free(CellPos cell) { taken_[cell.row][cell.col] = false; }

  std::vector<CellPos> FreeAround(CellPos cell) const {
    std::vector<CellPos> around;
    for (const CellPos next : {CellPos{cell.row - 1, cell.col}, CellPos{cell.row + 1, cell.col},
                               CellPos{cell.row, cell.col - 1}, CellPos{cell.row, cell.col + 1}}) {
      if (IsFree(next)) around.push_back(next);
    }
    return around;
  }

  std::vector<CellPos> FreeCells() const {
    std::vector<CellPos> cells;
    for (int row = 0; row < level_.rows; ++row) {
      for (int col = 0; col < level_.cols; ++col) {
        if (IsFree({row, col})) cells.push_back({row, col});
      }
    }
    return cells;
  }

 private:
  const ParsedLevel& level_;
  std::vector<std::vector<bool>> taken_;
};

/// Whether a path fills a square of two by two cells, which reads as a blob rather than a line.
bool FillsASquare(const Line& line) {
  const auto has = [&line](int row, int col) { return std::ranges::count(line, CellPos{row, col}) == 1; };
  // Each cell is tried as the top left corner of a square, which finds every square once.
  return std::ranges::any_of(line, [&has](CellPos cell) {
    return has(cell.row, cell.col + 1) && has(cell.row + 1, cell.col) && has(cell.row + 1, cell.col + 1);
  });
}

/// Whether the cell would fill a square of two by two with cells of the path.
bool ClosesSquare(const Line& line, CellPos cell) {
  const auto has = [&line](int row, int col) { return std::ranges::count(line, CellPos{row, col}) == 1; };
  // The cell is not part of the path yet and can be any corner of a square, so all four squares
  // around it are looked at.
  for (const int dr : {-1, 1}) {
    for (const int dc : {-1, 1}) {
      if (has(cell.row + dr, cell.col) && has(cell.row, cell.col + dc) && has(cell.row + dr, cell.col + dc))
        return true;
    }
  }
  return false;
}

/// One walk from the free cell with the fewest ways on, each step to the free neighbour with the fewest ways on
/// (now and then another), so that no free cell is walled in; it stops at `length` or where it cannot go on.
Line Walk(Board& board, int length, Random& random) {
  const auto waysOn = [&board](CellPos cell) { return static_cast<int>(board.FreeAround(cell).size()); };
  const auto fewestWays = [&](std::vector<CellPos> cells) {
    // min_element returns the first of equals, so without the shuffle ties would always go the
    // same way. The cells must not be empty here.
    random.Shuffle(cells);
    if (random.Range(0, 5) == 0) return cells.front();
    return *std::ranges::min_element(cells, {}, waysOn);
  };
  // The caller has to make sure that a free cell is left.
  Line line{fewestWays(board.FreeCells())};
  board.Take(line.back());
  while (static_cast<int>(line.size()) < length) {
    std::vector<CellPos> next = board.FreeAround(line.back());
    // Cells that would fold the path into a square are dropped, so a walk can stop short even with
    // free cells beside it.
    std::erase_if(next, [&line](CellPos cell) { return ClosesSquare(line, cell); });
    if (next.empty()) break;
    line.push_back(fewestWays(next));
    board.Take(line.back());
  }
  return line;
}

/// Joins a path shorter than three cells onto the end of a neighbouring one. False when none touches it.
bool JoinShort(std::vector<Line>& lines, std::size_t index) {
  Line& shorter = lines[index];
  for (std::size_t other = 0; other < lines.size(); ++other) {
    if (other == index) continue;
    Line& line = lines[other];
    // The four rounds try each end of one path against each end of the other. The shorter path is
    // turned after rounds 0 and 2 and the line after 1 and 3, so when nothing touches, both are
    // back in their first order.
    for (int flip = 0; flip < 4; ++flip) {
      if (AreNeighbours(line.back(), shorter.front())) {
        line.insert(line.end(), shorter.begin(), shorter.end());
        // This moves later paths down by one and ends the use of `shorter`, so the cells are
        // copied over first.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
      }
      std::ranges::reverse(flip % 2 == 0 ? shorter : line);
    }
  }
  return false;
}

std::string Mark(const ParsedLevel& level) {
  // The id is blanked because it contains the mark itself: the mark comes out the same before and
  // after the id is set.
  ParsedLevel unmarked = level;
  unmarked.id = "-";
  // FNV-1a over the text: the same cells and paths give the same mark.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : dot_connect::LevelText(unmarked))
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The upper 32 bits give eight hex digits, padded with zeros.
  return fmt::format("{:08x}", hash >> 32);
}

}  // namespace

// The numbers of a row are the first and last size, lines, blocks and corners, and the number of
// levels stays at its default of 25. The pack "garden_second" thus goes from size 6 to 7 and from
// 5 to 7 lines, with 0 to 1 blocks and no cut corners.
std::vector<DotPackPlan> DotPackPlans() {
  return {
      {"garden_first", 5, 6, 3, 5, 0, 0, 0, 0},      {"garden_second", 6, 7, 5, 7, 0, 1, 0, 0},
      {"harbour_first", 7, 8, 6, 8, 1, 2, 0, 2},     {"harbour_second", 8, 9, 8, 11, 1, 3, 2, 4},
      {"mountain_first", 9, 10, 10, 13, 2, 3, 2, 4}, {"mountain_second", 10, 11, 12, 15, 2, 4, 4, 4},
  };
}

std::optional<ParsedLevel> MakeDotLevel(const DotPackPlan& plan, int index, Random& random) {
  // A size from 5 to 6 over 25 levels turns to 6 at index 12, where 5 + 12 / 24 = 5.5 is rounded
  // up.
  const int size = RoundedBetween(plan.firstSize, plan.lastSize, index, plan.levels);
  const int lineCount = RoundedBetween(plan.firstLines, plan.lastLines, index, plan.levels);
  const int blocks = RoundedBetween(plan.firstBlocks, plan.lastBlocks, index, plan.levels);
  const int corners = RoundedBetween(plan.firstCorners, plan.lastCorners, index, plan.levels);

  for (int attempt = 0; attempt < kTries; ++attempt) {
    ParsedLevel level;
    level.rows = level.cols = size;
    level.cells.assign(size, std::vector<int>(size, dot_connect::kOpen));
    // Corners are cut away in turn, each a small square of blank cells.
    for (int corner = 0; corner < corners; ++corner) {
      // Corners 0 to 3 are top left, bottom left, top right and bottom right; a fifth would fall
      // on the top right again.
      const int cut = random.Range(1, 3);
      for (int row = 0; row < cut; ++row) {
        for (int col = 0; col < cut; ++col) {
          level.cells[corner % 2 == 0 ? row : size - 1 - row][corner / 2 == 0 ? col : size - 1 - col] =
              dot_connect::kBlank;
        }
      }
    }
    for (int placed = 0; placed < blocks; ++placed) {
      // Two draws can hit the same cell, so a level may have fewer blocks than the plan says.
      level.cells[random.Range(1, size - 1)][random.Range(1, size - 1)] = dot_connect::kBlock;
    }

    Board board(level);
    const int open = static_cast<int>(board.FreeCells().size());
    // The average length, rounded up, plus 2: 25 open cells and 3 lines give 27 / 3 + 2 = 11. The
    // line count must not be zero.
    const int longest = std::max(3, (open + lineCount - 1) / lineCount + 2);
    std::vector<Line> lines;
    while (!board.FreeCells().empty()) lines.push_back(Walk(board, random.Range(3, longest + 1), random));
    bool joined = true;
    // Going from the back keeps the indexes still to come valid when JoinShort erases a path. A
    // short path joined onto an earlier short one is measured again when its turn comes.
    for (std::size_t index = lines.size(); joined && index-- > 0;) {
      if (lines[index].size() < 3) joined = JoinShort(lines, index);
    }
    if (!joined || static_cast<int>(lines.size()) < lineCount - 1 || static_cast<int>(lines.size()) > lineCount + 2) {
      continue;
    }
    // Walks avoid squares, but joining two paths can form one, and the ends of any path may have
    // come to lie side by side.
    if (std::ranges::any_of(lines, [](const Line& line) {
          return line.size() < 3 || AreNeighbours(line.front(), line.back()) || FillsASquare(line);
        })) {
      continue;
    }
    level.lines = std::move(lines);
    return level;
  }
  return std::nullopt;
}

bool MakeDotLevels(const std::vector<DotPackPlan>& plans, const std::filesystem::path& folder, std::uint64_t seed) {
  Random random(seed);
  std::set<std::string> made;
  for (const DotPackPlan& plan : plans) {
    std::filesystem::create_directories(folder / plan.packId);
    for (int index = 0; index < plan.levels; ++index) {
      std::optional<ParsedLevel> level;
      for (int tries = 0; !level && tries < 50; ++tries) {
        level = MakeDotLevel(plan, index, random);
        // Only a repeated level is worth another round here; finding no cover at all ends the
        // search for this level at once.
        if (!level) break;
        // `made` spans all packs, so no two levels of a run share a mark.
        if (!made.insert(Mark(*level)).second) level.reset();
      }
      if (!level) {
        fmt::print(stderr, "No cover found for level {} of {}\n", index, plan.packId);
        return false;
      }
      level->id = fmt::format("{}_{:02}_{}", plan.packId, index + 1, Mark(*level));
      const std::filesystem::path path = folder / plan.packId / fmt::format("level_{:02}.txt", index + 1);
      std::ofstream file(path);
      file << dot_connect::LevelText(*level);
      if (!file) {
        fmt::print(stderr, "Cannot write {}\n", path.string());
        return false;
      }
    }
    fmt::print("{}: {} levels\n", (folder / plan.packId).string(), plan.levels);
  }
  return true;
}

}  // namespace zen::levels
