#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/levelpack/dot_connect/rules/level_data.h"

namespace zen::levels {

/// What the levels of one pack ask for. Each figure rises from its first to its last value over the pack.
struct DotPackPlan {
  std::string packId;
  int firstSize = 5, lastSize = 5;
  /// Lines of a level: one fewer to two more.
  int firstLines = 3, lastLines = 3;
  /// Cells blocked inside the grid, and corners cut away from it.
  int firstBlocks = 0, lastBlocks = 0;
  int firstCorners = 0, lastCorners = 0;
  int levels = 25;
};

/// The shipped packs, two a bundle.
std::vector<DotPackPlan> DotPackPlans();

/// One level of the plan, the `index`-th of its pack: paths that cover every open cell, apart from one another, each
/// of three cells or more between two dots that do not touch, and none folded into a square of four. None when the
/// draws found no such cover.
std::optional<dot_connect::ParsedLevel> MakeDotLevel(const DotPackPlan& plan, int index, Random& random);

/// Makes every pack of the plans into "{folder}/{pack id}/level_NN.txt", each id "{pack id}_{NN}_{mark}" with a
/// mark that follows from the cells and paths. False, with the reason on standard error, when a level could not be
/// made or written.
bool MakeDotLevels(const std::vector<DotPackPlan>& plans, const std::filesystem::path& folder, std::uint64_t seed);

}  // namespace zen::levels
