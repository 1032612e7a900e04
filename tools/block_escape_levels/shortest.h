#pragma once

#include <optional>

#include "games/levelpack/block_escape/rules/level_data.h"

namespace zen::levels {

/// The fewest moves that free block 0, its escape counted as one, found breadth first; none when it never gets out.
/// A move slides one block any number of cells.
std::optional<int> ShortestSolution(const block_escape::ParsedLevel& level);

}  // namespace zen::levels
