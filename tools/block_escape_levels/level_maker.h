#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "games/levelpack/block_escape/rules/level_data.h"
#include "games/levelpack/block_escape/rules/search/board.h"
#include "games/levelpack/block_escape/rules/search/level_generator.h"

namespace zen::levels {

/// A generated board as a level: block indexes in place of the board's ids, which have gaps.
block_escape::ParsedLevel ToLevel(const block_escape::Board& board, std::string timestamp);

/// What a batch wants of each of its levels, in the order of the pack: targets rising from the least to the most.
std::vector<int> Targets(const block_escape::LevelCreatorSettings::GenItem& item);

struct MakerOptions {
  std::uint64_t seed = 1;
  int iterations = 3000;
  /// Tries of the generator for one level before the batch gives up.
  int attempts = 12;
  /// Generators at work side by side.
  int parallel = 3;
};

/// Makes the levels of every active batch and writes them under the settings' folder, one file a level, the pack's
/// levels ordered by their solution length. Existing files stay unless the settings allow overwriting. False, with
/// the reason on standard error, when a batch could not be made or written.
bool MakeLevels(const block_escape::LevelCreatorSettings& settings, const std::filesystem::path& base,
                const MakerOptions& options);

}  // namespace zen::levels
