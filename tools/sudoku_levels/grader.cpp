/*
 * Finds how hard a sudoku is by solving it with ever stronger techniques. It first places digits
 * on the plain grid; if that gets stuck, it starts afresh with pencil marks, and one set of marks
 * shrinks from skill to skill until each cell has a single one left. Nothing is guessed, so a
 * puzzle beyond these techniques is graded Guessing.
 */
#include "grader.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace zen::levels {
namespace {

constexpr auto kEveryCell = std::views::iota(0, kCells);

/// Works on pencil marks as a player would. Each technique tells whether it struck anything out.
class Pencil {
 public:
  explicit Pencil(const Grid& puzzle) {
    std::ranges::transform(puzzle, marks_.begin(), [](int digit) { return digit == 0 ? kAll : MaskOf(digit); });
  }

  bool IsSolved() const { return std::ranges::all_of(marks_, std::has_single_bit<Mask>); }

  // Stops at the first technique that strikes something, so the caller's next round begins with
  // the simplest again. The comparisons rely on the order of the Skill values.
  bool Apply(Skill skill) {
    if (Subsets(1)) return true;
    if (skill >= Skill::LockedCandidates && LockedCandidates()) return true;
    if (skill >= Skill::Pairs && Subsets(2)) return true;
    return skill >= Skill::Patterns && (Subsets(3) || Fish(2) || Fish(3) || XyWings());
  }

 private:
  struct Mark {
    int cell;
    Mask digit;
  };

  // True only when a mark really went. Grade's loop ends because of it: each successful round uses
  // up at least one of at most 729 marks.
  bool Strike(int cell, Mask digits) {
    const bool present = marks_[cell] & digits;
    marks_[cell] &= ~digits;
    return present;
  }

  /// In a 9 by 9 table of marks with one true mark to each line and each column: when `size` lines have their marks
  /// in only `size` columns, those columns are theirs.
  bool Confine(int size, auto markAt) {
    std::array<Mask, kSide> lines{};
    for (int index = 0; index < kCells; ++index) {
      const Mark mark = markAt(RowOf(index), ColumnOf(index));
      if (marks_[mark.cell] & mark.digit) lines[RowOf(index)] |= 1u << ColumnOf(index);
    }
    bool struck = false;
    // Tries each set of `size` lines as a bit mask. If rows 0 and 4 hold a digit only in columns 2
    // and 6, the other rows lose it in those columns.
    for (Mask chosen = 1; chosen <= kAll; ++chosen) {
      if (std::popcount(chosen) != size) continue;
      Mask columns = 0;
      for (int line = 0; line < kSide; ++line) columns |= (chosen >> line & 1) ? lines[line] : 0;
      if (std::popcount(columns) != size) continue;
      for (int index = 0; index < kCells; ++index) {
        if ((chosen >> RowOf(index) & 1) || !(columns >> ColumnOf(index) & 1)) continue;
        const Mark mark = markAt(RowOf(index), ColumnOf(index));
        struck |= Strike(mark.cell, mark.digit);
      }
    }
    return struck;
  }

  bool ConfineBothWays(int size, auto markAt) {
    return Confine(size, markAt) || Confine(size, [&](int line, int column) { return markAt(column, line); });
  }

  bool Subsets(int size) {
    bool struck = false;
    for (const House& house : kHouses) {
      // With places as lines and digits as columns this finds naked sets; the swapped table finds
      // hidden ones. Size 1 gives the naked and the hidden single.
      struck |= ConfineBothWays(size, [&](int place, int digit) { return Mark{house[place], 1u << digit}; });
    }
    return struck;
  }

  bool Fish(int size) {
    return std::ranges::any_of(std::views::iota(1, kSide + 1), [&](int digit) {
      return ConfineBothWays(size, [&](int row, int column) { return Mark{row * kSide + column, MaskOf(digit)}; });
    });
  }

  /// A cell that sees every place of a digit in some house cannot hold that digit.
  bool LockedCandidates() {
    bool struck = false;
    for (const House& house : kHouses) {
      for (const int cell : kEveryCell) {
        Mask unseen = 0;
        // A cell is not its own peer, so a cell inside the house keeps its own marks.
        for (const int place : house) unseen |= ArePeers(cell, place) ? 0 : marks_[place];
        struck |= Strike(cell, kAll & ~unseen);
      }
    }
    return struck;
  }

  bool XyWings() {
    const auto isPair = [this](int cell) { return std::popcount(marks_[cell]) == 2; };
    for (const int pivot : kEveryCell | std::views::filter(isPair)) {
      auto wings = kEveryCell | std::views::filter([&](int cell) { return isPair(cell) && ArePeers(cell, pivot); });
      for (const int left : wings) {
        for (const int right : wings) {
          // With pivot 1 2 and wings 1 3 and 2 3, the masks give 5 ^ 6 = 3, the pivot's mask.
          // Whichever digit the pivot takes, one wing must be 3, so cells seeing both wings lose
          // it. Returning after a strike keeps the filters from running on over changed marks.
          if ((marks_[left] ^ marks_[right]) == marks_[pivot] && StrikeSharedDigit(left, right)) return true;
        }
      }
    }
    return false;
  }

  bool StrikeSharedDigit(int left, int right) {
    bool struck = false;
    for (const int cell : kEveryCell) {
      if (ArePeers(cell, left) && ArePeers(cell, right)) struck |= Strike(cell, marks_[left] & marks_[right]);
    }
    return struck;
  }

  std::array<Mask, kCells> marks_{};
};

/// Without pencil marks: a digit goes where no digit in sight keeps it out, as long as that is one place of a house.
bool SolvesByHiddenSingles(Grid grid) {
  const auto fits = [&](int cell, int digit) {
    return grid[cell] == 0 &&
           std::ranges::none_of(kEveryCell, [&](int peer) { return grid[peer] == digit && ArePeers(cell, peer); });
  };
  for (bool placed = true; placed;) {
    placed = false;
    for (const House& house : kHouses) {
      for (int digit = 1; digit <= kSide; ++digit) {
        const auto place = std::ranges::find_if(house, [&](int cell) { return fits(cell, digit); });
        // Skips a digit with a second place or with none, as when the house already holds it.
        if (place == house.end() || std::any_of(place + 1, house.end(), [&](int cell) { return fits(cell, digit); })) {
          continue;
        }
        grid[*place] = digit;
        placed = true;
      }
    }
  }
  return std::ranges::count(grid, 0) == 0;
}

}  // namespace

Skill Grade(const Grid& puzzle) {
  if (SolvesByHiddenSingles(puzzle)) return Skill::HiddenSingles;
  Pencil pencil(puzzle);
  // Marks stay struck from one skill to the next, so each goes on where the last got stuck.
  for (const Skill skill : {Skill::Singles, Skill::LockedCandidates, Skill::Pairs, Skill::Patterns}) {
    while (pencil.Apply(skill)) continue;
    if (pencil.IsSolved()) return skill;
  }
  return Skill::Guessing;
}

}  // namespace zen::levels
