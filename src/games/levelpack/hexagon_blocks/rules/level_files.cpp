/*
 * Reads a pack's list of level texts and wraps each in a source for the shared catalogue builder,
 * which gets the reader as a callback for each pack. A list that is missing or malformed is logged
 * and gives no sources instead of an exception.
 */
#include "games/levelpack/hexagon_blocks/rules/level_files.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen::hexagon_blocks {

std::string LevelDataProviderName(std::string_view packId) {
  return fmt::format("Hexagon/LevelFiles/{}/LevelDataProvider", packId);
}

std::vector<levelpack::LevelSource> PackLevelFiles(std::string_view packId) {
  const std::string name = LevelDataProviderName(packId);
  const std::optional<std::string> text = Slot<Resources>().ReadJson(name);
  if (!text) {
    Log::Error("[PackInfo] {} is missing", name);
    return {};
  }
  try {
    std::vector<levelpack::LevelSource> sources;
    for (std::string& level : FromJsonText<LevelDataProvider>(*text).levels) {
      // The text is moved out of the temporary provider into the source, which owns it from then
      // on; each call hands out a copy.
      sources.emplace_back([level = std::move(level)] { return level; });
    }
    return sources;
  } catch (const JsonError& error) {
    Log::Error("[PackInfo] {} does not read: {}", name, error.what());
    return {};
  }
}

Catalogue ReadCatalogue() {
  const auto file = levelpack::ReadCatalogueFile("Hexagon/catalogue");
  if (!file) return {};
  return levelpack::BuildCatalogue<LevelData>(
      *file, [](const levelpack::CatalogueFile::Pack& pack) { return PackLevelFiles(pack.id); });
}

}  // namespace zen::hexagon_blocks
