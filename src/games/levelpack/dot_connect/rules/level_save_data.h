#pragma once

#include <optional>
#include <vector>

#include "engine/core/json_text.h"
#include "games/levelpack/dot_connect/rules/level_data.h"

namespace zen::dot_connect {

/// The progress of a started, unfinished level.
struct LevelSaveData {
  /// One a line, in line order: the cells it covers in drawing order, from the dot it was drawn from, both dots
  /// included. None until the grid first fills it.
  std::optional<std::vector<Line>> placedLineSegments;
  /// The lines that hints laid, in the order they were given.
  std::vector<int> hintLineIndices;
  int numMoves = 0;
  /// Seconds played in this run; never saved.
  float time = 0;

  /// A record of a level that nobody has drawn on yet: each line its two dots.
  static LevelSaveData New(const LevelData& level);
  /// What `Save` wrote, with the game's "id" beside it or not; none, with a line in the log, when it does not read.
  static std::optional<LevelSaveData> Load(const Json& saved);
  /// {"placed_line_segments": [[row, col, …], …], "num_moves", "hints"}. A record the grid has not filled yet
  /// writes no lines, and reads back as such.
  Json Save() const;

  /// Whether it can stand on the level: an entry for each line, running between its two dots, cell to neighbouring
  /// cell up to the second dot, over open cells that no other line covers, and hints of lines that exist. Logs why not.
  bool Fits(const LevelData& level) const;
};

}  // namespace zen::dot_connect
