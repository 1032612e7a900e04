#pragma once

#include "grid.h"

namespace zen::levels {

/// What a player must know to solve a puzzle.
enum class Skill {
  /// Placing a digit where it has the only place left in its row, column or box.
  HiddenSingles,
  /// Also a cell's only digit left.
  Singles,
  LockedCandidates,
  /// Naked and hidden pairs too.
  Pairs,
  /// Triples, X-wings, swordfish and XY-wings.
  Patterns,
  Guessing,
};

/// The least skill that solves the puzzle.
Skill Grade(const Grid& puzzle);

}  // namespace zen::levels
