/*
 * Proves that every shipped sudoku yields to the techniques of its difficulty, and that no two
 * solutions are the same grid in disguise. ReadLevels feeds both tests. The Solver starts from the
 * givens and strikes out candidates through Remove, which keeps a count per constraint; Cover,
 * Grow and XyWing read these counts to find the next strike. Strikes last from one call of
 * SolveWith to the next, so a solver must be asked for weaker techniques before stronger ones.
 */
#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

// The solver here shares nothing with the level maker. It sees a sudoku as 729 candidates under 324 constraints, each
// met by exactly one of its nine candidates. Its every step is a proof, so a puzzle that it finishes has one solution.
namespace zen {
namespace {

constexpr int kCandidates = 729, kConstraints = 324;
enum Kind { kCell, kRow, kColumn, kBox };

/// From the weakest on; each takes in those before it.
enum class Techniques { HiddenSingles, Singles, LockedCandidates, Pairs, Patterns };

// One relation in both directions, so that a step gets from a candidate to its constraints and
// back without a search. A candidate is cell * 9 + digit, with digits counted from 0.
struct Tables {
  int constraintsOf[kCandidates][4];
  int candidatesOf[kConstraints][9];
};

constexpr Tables kTables = [] {
  Tables tables{};
  int filled[kConstraints]{};
  for (int candidate = 0; candidate < kCandidates; ++candidate) {
    const int cell = candidate / 9, digit = candidate % 9, row = cell / 9, column = cell % 9;
    // Candidate 100 is digit 1 of cell 11, in row 1, column 2 and box 0. Its indexes are 11, 10,
    // 19 and 1, which makes its constraints 11, 91, 181 and 244.
    const int indexes[] = {cell, row * 9 + digit, column * 9 + digit, (row / 3 * 3 + column / 3) * 9 + digit};
    for (const Kind kind : {kCell, kRow, kColumn, kBox}) {
      const int constraint = tables.constraintsOf[candidate][kind] = kind * 81 + indexes[kind];
      tables.candidatesOf[constraint][filled[constraint]++] = candidate;
    }
  }
  return tables;
}();

class Solver {
 public:
  // Reads 81 characters without a check of the length, so the caller must make sure of it.
  explicit Solver(const std::string& puzzle) {
    for (int cell = 0; cell < 81; ++cell) {
      for (int digit = 0; digit < 9; ++digit) {
        if (puzzle[cell] != '.' && puzzle[cell] != '1' + digit) Remove(cell * 9 + digit);
      }
    }
    // The givens rule out their digit in sight, whichever singles are looked for.
    for (int given = 0; given < kCandidates; ++given) {
      if (puzzle[given / 9] != '1' + given % 9) continue;
      for (int candidate = 0; candidate < kCandidates; ++candidate) {
        if (Clash(given, candidate)) Remove(candidate);
      }
    }
  }

  std::string SolveWith(Techniques techniques) {
    const auto uses = [&](Techniques least) { return techniques >= least; };
    // The short circuit returns to singles after any progress. Each further round has struck out
    // at least one of the 729 candidates, so the loop ends.
    while (Cover(1, uses(Techniques::Singles) ? Reach::Singles : Reach::HiddenSingles) ||
           (uses(Techniques::LockedCandidates) && Cover(1, Reach::House)) ||
           (uses(Techniques::Pairs) && Cover(2, Reach::House)) ||
           (uses(Techniques::Patterns) && (Cover(2, Reach::Grid) || XyWing() || Cover(3, Reach::Grid)))) {
    }
    std::string grid(81, '.');
    for (int candidate = 0; candidate < kCandidates; ++candidate) {
      if (!removed_[candidate] && Left(candidate / 9) == 1) grid[candidate / 9] = "123456789"[candidate % 9];
    }
    return grid;
  }

 private:
  /// Hidden singles are the last candidates of a digit in a house; the other singles those of a cell.
  enum class Reach { HiddenSingles, Singles, House, Grid };

  int Left(int constraint) const { return 9 - removedFrom_[constraint]; }

  bool Remove(int candidate) {
    // A candidate struck out twice must count once, or Left would come out too low.
    if (std::exchange(removed_[candidate], true)) return false;
    for (const int constraint : kTables.constraintsOf[candidate]) ++removedFrom_[constraint];
    return true;
  }

  std::vector<int> Open(int constraint) const {
    std::vector<int> open;
    for (const int candidate : kTables.candidatesOf[constraint]) {
      if (!removed_[candidate]) open.push_back(candidate);
    }
    return open;
  }

  /// When the candidates of `size` constraints of one kind lie within `size` constraints of another, those are used up.
  bool Cover(int size, Reach reach) {
    bool progress = false;
    const bool singles = reach == Reach::Singles || reach == Reach::HiddenSingles;
    // Bases from 81 on are digits in houses. Hidden singles leave the cells before them unmarked
    // in placed_, so a later call with Singles still takes those.
    for (int base = reach == Reach::HiddenSingles ? 81 : 0; base < kConstraints; ++base) {
      if (singles ? Left(base) != 1 || std::exchange(placed_[base], true) : Left(base) == 1) continue;
      // A box and a line share three cells, so a base with up to three candidates can lie within
      // one cover. That is the limit for locked candidates; larger sets take bases with at most
      // `size` candidates.
      if (Left(base) > std::max(size, singles || size > 1 ? 1 : 3)) continue;
      for (const Kind kind : {kCell, kRow, kColumn, kBox}) {
        // Cells against houses give naked and hidden sets. Houses against houses follow a single
        // digit across the grid, and these wait for Reach::Grid.
        const bool isFish = size > 1 && kind != kCell && base >= 81;
        if (kind != base / 81 && (!isFish || reach == Reach::Grid)) progress |= Grow({base}, kind, size);
      }
    }
    return progress;
  }

  // Adds bases that share a cover with those it has until there are `size`, then strikes out what
  // else the covers hold. Two cells of a row that both have just the digits 1 and 2 are two bases
  // under two row covers, so 1 and 2 leave the other cells of that row.
  bool Grow(std::vector<int> bases, Kind coverKind, int size) {
    std::set<int> covers;
    for (const int base : bases) {
      for (const int candidate : Open(base)) covers.insert(kTables.constraintsOf[candidate][coverKind]);
    }
    // Further bases can only add covers, so this branch is lost.
    if (std::ssize(covers) > size) return false;
    std::set<int> outsiders;
    for (const int cover : covers) {
      for (const int candidate : Open(cover)) {
        const int base = kTables.constraintsOf[candidate][bases.front() / 81];
        if (std::ranges::count(bases, base) > 0) continue;
        outsiders.insert(std::ssize(bases) == size ? candidate : base);
      }
    }
    bool progress = false;
    for (const int outsider : outsiders) {
      if (std::ssize(bases) == size) {
        progress |= Remove(outsider);
      } else if (outsider > bases.front() && Left(outsider) <= size) {
        // Only higher bases join, so a set is grown from its lowest member and not again from the
        // others.
        bases.push_back(outsider);
        progress |= Grow(bases, coverKind, size);
        bases.pop_back();
      }
    }
    return progress;
  }

  static bool Clash(int a, int b) {
    const auto shares = [&](Kind kind) { return kTables.constraintsOf[a][kind] == kTables.constraintsOf[b][kind]; };
    // Row, column and box constraints include the digit, so this means the same digit twice in a
    // house. Two digits of one cell do not clash here.
    return a != b && (shares(kRow) || shares(kColumn) || shares(kBox));
  }

  /// What a candidate forces in the cells of two candidates that it sees.
  std::vector<int> Forced(int candidate) const {
    std::vector<int> forced;
    for (int cell = 0; cell < 81; ++cell) {
      if (Left(cell) != 2) continue;
      const auto pair = Open(cell);
      for (const int side : {0, 1}) {
        if (Clash(candidate, pair[side])) forced.push_back(pair[1 - side]);
      }
    }
    return forced;
  }

  // Take a pivot with 1 and 2 that sees a cell with 1 and 3 and another with 2 and 3. Whichever
  // digit the pivot gets, one of the two becomes 3, so 3 goes from the cells that see both.
  bool XyWing() {
    for (int pivot = 0; pivot < 81; ++pivot) {
      if (Left(pivot) != 2) continue;
      const auto pair = Open(pivot);
      for (const int left : Forced(pair[0])) {
        for (const int right : Forced(pair[1])) {
          for (int candidate = left % 9; candidate < kCandidates && left % 9 == right % 9; candidate += 9) {
            if (Clash(candidate, left) && Clash(candidate, right) && Remove(candidate)) return true;
          }
        }
      }
    }
    return false;
  }

  bool removed_[kCandidates]{};
  int removedFrom_[kConstraints]{};
  bool placed_[kConstraints]{};
};

struct Level {
  std::string puzzle, solution;
};

std::vector<Level> ReadLevels(const std::string& difficulty) {
  std::istringstream text(Slot<Resources>().Read("sudoku/levels/" + difficulty + ".txt").value());
  std::vector<Level> levels;
  for (Level level; text >> level.puzzle >> level.solution;) levels.push_back(level);
  return levels;
}

struct Difficulty {
  std::string name;
  int levels, givens;
  /// Each level needs at least the first, and the second solves it.
  Techniques least, most;
  /// Of the levels, those that need the most.
  int leastPercentNeedingMost;
};

void PrintTo(const Difficulty& difficulty, std::ostream* out) { *out << difficulty.name; }

using enum Techniques;
// For Medium, hidden singles must fail on each puzzle, locked candidates must solve each, and at
// least 211 of the 844 must be beyond Singles.
const Difficulty kDifficulties[] = {
    {"Easy", 1092, 38, HiddenSingles, Singles, 0},
    {"Medium", 844, 30, Singles, LockedCandidates, 25},
    {"Hard", 706, 25, LockedCandidates, Pairs, 0},
    {"Expert", 1050, 23, Patterns, Patterns, 100},
};

class ShippedLevelsTest : public EngineTest, public testing::WithParamInterface<Difficulty> {};

TEST_P(ShippedLevelsTest, EachNeedsExactlyItsTechniquesAndNoGuess) {
  const Difficulty& difficulty = GetParam();
  const auto levels = ReadLevels(difficulty.name);
  ASSERT_EQ(std::ssize(levels), difficulty.levels);
  const auto weaker = [](Techniques techniques) { return static_cast<Techniques>(static_cast<int>(techniques) - 1); };
  int needingMost = 0;
  for (const auto& [puzzle, solution] : levels) {
    ASSERT_EQ(puzzle.size(), 81u);
    ASSERT_EQ(81 - std::ranges::count(puzzle, '.'), difficulty.givens) << puzzle;
    Solver solver(puzzle);
    // Nothing is weaker than HiddenSingles, so that case must not reach weaker().
    if (difficulty.least > HiddenSingles) ASSERT_NE(solver.SolveWith(weaker(difficulty.least)), solution) << puzzle;
    needingMost += solver.SolveWith(weaker(difficulty.most)) != solution;
    ASSERT_EQ(solver.SolveWith(difficulty.most), solution) << puzzle;
  }
  EXPECT_GE(needingMost * 100, difficulty.leastPercentNeedingMost * difficulty.levels);
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevelsTest, testing::ValuesIn(kDifficulties), testing::PrintToStringParamName());

/// The same for all grids that differ only by relabelling, turning, or swapping rows, columns, bands and stacks: it
/// sums up the cycles that the digits form between any two rows and any two columns.
std::size_t Fingerprint(const std::string& grid) {
  const char* cells = grid.data();
  std::size_t fingerprint = 0;
  for (const auto [lineStep, placeStep] : {std::pair{9, 1}, std::pair{1, 9}}) {
    for (int first = 0; first < 9; ++first) {
      std::size_t line = 0;
      for (int second = 0; second < 9; ++second) {
        int next[9];
        for (int at = 0; at < 9 * placeStep; at += placeStep) {
          next[cells[first * lineStep + at] - '1'] = cells[second * lineStep + at] - '1';
        }
        // A cycle of length n adds n * (n - 1): lengths 2, 3 and 4 give 2 + 6 + 12 = 20, or 1020
        // for two lines of one band or stack.
        std::size_t cycles = first / 3 == second / 3 ? 1000 : 0;
        for (int start = 0; start < 9; ++start) {
          // Comes back to its start only because both lines hold each digit once.
          for (int digit = next[start]; digit != start; digit = next[digit]) ++cycles;
        }
        // A sum does not depend on the order of the lines, and the fifth power keeps different
        // sets of counts from easily adding up to the same.
        line += cycles * cycles * cycles * cycles * cycles;
      }
      fingerprint += std::hash<std::string>()(std::to_string(line));
    }
  }
  return fingerprint;
}

using AllLevelsTest = EngineTest;

TEST_F(AllLevelsTest, NoSolutionIsADisguiseOfAnother) {
  std::set<std::size_t> seen;
  for (const auto& difficulty : kDifficulties) {
    for (const auto& level : ReadLevels(difficulty.name)) {
      ASSERT_TRUE(seen.insert(Fingerprint(level.solution)).second) << level.solution;
    }
  }
}

}  // namespace
}  // namespace zen
