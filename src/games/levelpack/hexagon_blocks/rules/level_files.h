#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/levelpack/hexagon_blocks/rules/level_data.h"
#include "games/levelpack/packs/catalogue_file.h"

namespace zen::hexagon_blocks {

/// The list of a pack's level texts, in level order: {"levels": [text, …]}.
struct LevelDataProvider {
  std::vector<std::string> levels;

  const std::vector<std::string>& Levels() const { return levels; }
  void Fields(auto& field) { field.Required("levels", levels); }
};

/// "Hexagon/LevelFiles/{pack id}/LevelDataProvider".
std::string LevelDataProviderName(std::string_view packId);

/// One source for each level text of the pack's provider, which is read once, here. None, with a line in the log,
/// when the provider is missing or does not read.
std::vector<levelpack::LevelSource> PackLevelFiles(std::string_view packId);

using Catalogue = levelpack::Catalogue<LevelData>;

/// The game's catalogue, from its description "Hexagon/catalogue": a bundle for each mode, its packs' levels from
/// their providers. Empty, with a line in the log, when the description is missing or does not read.
Catalogue ReadCatalogue();

}  // namespace zen::hexagon_blocks
