/*
 * Turns resources into the raw material of a catalogue: the parsed JSON description of bundles and
 * packs, and for a pack's folder a list of readers for its level files.
 */
#include "games/levelpack/packs/catalogue_file.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen::levelpack {

std::optional<CatalogueFile> ReadCatalogueFile(std::string_view resource) {
  const std::optional<std::string> text = Slot<Resources>().ReadJson(resource);
  if (!text) {
    Log::Error("[Catalogue] {} is missing", resource);
    return std::nullopt;
  }
  try {
    return FromJsonText<CatalogueFile>(*text);
  } catch (const JsonError& error) {
    Log::Error("[Catalogue] {} does not read: {}", resource, error.what());
    return std::nullopt;
  }
}

std::vector<LevelSource> LevelSources(const std::string& folder) {
  std::vector<LevelSource> sources;
  for (const std::string& name : Slot<Resources>().List(folder)) {
    // Captures only the finished path, so listing a folder loads no level: folder "a" and name
    // "1.txt" give "a/1.txt", read anew at each call.
    sources.emplace_back(
        [resource = folder + "/" + name] { return Slot<Resources>().Read(resource).value_or(std::string()); });
  }
  if (sources.empty()) Log::Error("[Catalogue] No levels in {}", folder);
  return sources;
}

}  // namespace zen::levelpack
