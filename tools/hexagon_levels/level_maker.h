#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/levelpack/hexagon_blocks/rules/level_data.h"

namespace zen::levels {

/// What the levels of one pack ask for. Each figure rises from its first to its last value over the pack.
struct HexPackPlan {
  std::string packId;
  hexagon_blocks::LevelType type = hexagon_blocks::LevelType::Square;
  bool flatTop = false;
  int firstRows = 0, lastRows = 0, firstCols = 0, lastCols = 0;
  /// The shapes of the solution, and the cells each holds at least and at most.
  int firstShapes = 0, lastShapes = 0;
  int minShapeSize = 2, maxShapeSize = 5;
  /// The share of the rectangle cut away at its edges, and the cells blocked from the start.
  float firstBlanks = 0, lastBlanks = 0;
  int firstBlocks = 0, lastBlocks = 0;
  /// Shapes that the solution does not need.
  int firstExtras = 0, lastExtras = 0;
  int levels = 25;
};

/// The shipped packs: three a mode, square, triangle and hexagon.
std::vector<HexPackPlan> HexPackPlans();

/// One level of the plan, the `index`-th of its pack: codes whose shapes tile the playable cells, each connected,
/// with the extra shapes, if any, in a second block on free cells. None when the draws found no such tiling.
std::optional<hexagon_blocks::LevelCodes> MakeHexLevel(const HexPackPlan& plan, int index, Random& random);

/// A version mark that changes whenever the level's cells change.
std::string ContentStamp(const hexagon_blocks::LevelCodes& codes);

/// Makes every pack of the plans into "{folder}/{pack id}/LevelDataProvider.json", no level twice. False, with the
/// reason on standard error, when a level could not be made or written.
bool MakeHexLevels(const std::vector<HexPackPlan>& plans, const std::filesystem::path& folder, std::uint64_t seed);

}  // namespace zen::levels
