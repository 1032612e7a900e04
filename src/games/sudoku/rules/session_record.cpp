/*
 * Decides whether a stored record can become a game by checking its level, board, counts and time
 * against fixed ranges.
 */
#include "games/sudoku/rules/session_record.h"

#include <algorithm>

namespace zen::Sudoku {

bool SessionRecord::IsSound() const {
  const std::array counts{mistakes, maxMistakesLimit, mistakesTotal, hintsUsed, undosUsed, eraseUsed};
  const auto isInRange = [](int count) { return count >= -kLargestCount && count <= kLargestCount; };
  // A NaN time is refused too, since it fails `gameTime >= 0`. At most 80 givens pass, leaving a
  // cell to fill.
  return level.Exists() && board.IsWellFormed() && std::ranges::all_of(counts, isInRange) && gameTime >= 0 &&
         gameTime <= static_cast<float>(kLargestCount) && readOnlyBlocksCount >= 0 &&
         readOnlyBlocksCount < TotalBlocksCount;
}

}  // namespace zen::Sudoku
