#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "games/small/twenty48/rules/field_state.h"

namespace zen::Twenty48 {

enum class Direction { Right, Left, Up, Down };

/// What a swipe did to one tile.
struct Step {
  Cell from, to;
  /// When it merged into the tile at `to`: the value that they made.
  std::optional<int> mergedValue;
};

/// Moves and merges every tile that can, and counts the score and the move. No steps mean that nothing changed.
/// The merged tiles stay blocked until `UnblockTiles`.
std::vector<Step> Swipe(FieldState& field, Direction direction);
void UnblockTiles(FieldState& field);

/// Puts a 2 or a 4 on a random empty cell, if there is one, and returns that tile. From a score of
/// `eightTileThreshold` on it may be an 8; with a threshold of 0, never.
std::optional<Tile> AddTile(FieldState& field, int eightTileThreshold, Random& random);

}  // namespace zen::Twenty48
