#pragma once

#include "grid.h"

namespace zen::levels {

/// What a player must know to solve a puzzle.
enum class Skill {
  Singles,
  /// Locked candidates, and naked and hidden pairs.
  Pairs,
  /// Triples, X-wings, swordfish and XY-wings.
  Patterns,
  Guessing,
};

/// The least skill that solves the puzzle.
Skill Grade(const Grid& puzzle);

}  // namespace zen::levels
