/*
 * Reads the JSON text of a settings asset from the app's resources and, when there is none, logs
 * that and returns nothing.
 */
#include "games/levelpack/kit/singleton_settings_asset.h"

#include "engine/core/log.h"
#include "engine/system/resources.h"

namespace zen::levelpack::SettingsAssetUtilities {

void NoteMissing(const KitPolicy& policy, std::string_view name) {
  // The path serves the log line alone: no file is made here, and the resource itself is read by
  // its bare name.
  const std::string path = fmt::format("Resources/{}.asset", name);
  if (policy.assetNote == KitPolicy::AssetNote::CreatingPath) return Log::Info("Creating {}", path);
  Log::Info("No settings asset found, so one with default values is made in its place: {}", path);
}

std::optional<std::string> ReadResource(const KitPolicy& policy, std::string_view name) {
  auto text = Slot<Resources>().ReadJson(name);
  if (!text) NoteMissing(policy, name);
  return text;
}

}  // namespace zen::levelpack::SettingsAssetUtilities
