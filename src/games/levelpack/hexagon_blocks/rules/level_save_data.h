#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_text.h"
#include "games/levelpack/hexagon_blocks/rules/level_data.h"

namespace zen::hexagon_blocks {

/// The progress of a started level, kept when the player leaves it.
struct LevelSaveData {
  /// The level's timestamp when the record was made.
  std::string timestamp;
  /// By shape index: the grid cell under the shape's anchor, or none while it is in the tray.
  std::vector<std::optional<CellPos>> placedCellPositions;
  /// The shapes whose hint shows, in the order they were taken.
  std::vector<int> hintsPlaced;
  /// Seconds played.
  float time = 0;
  /// Drops of a shape onto the grid.
  float moves = 0;

  /// A new record of the level: every shape in the tray.
  static LevelSaveData New(const LevelData& level);
  /// A stored record; none, with a line in the log, when it does not read. Missing numbers read as 0.
  static std::optional<LevelSaveData> Load(const Json& saved);
  /// {"timestamp", "placed_cell_positions": "x,y,-1,-1,…", "hints_placed", "time", "moves"}.
  Json Save() const;

  /// Whether it can stand on the level: a placement for every shape, each on free cells that no other covers,
  /// and hints of shapes that the solution needs. Logs why not.
  bool Fits(const LevelData& level) const;
};

}  // namespace zen::hexagon_blocks
