/*
 * Reads the push settings from a resource and can replace that resource during a run. Load reads
 * anew at each call, so an override reaches whoever loads afterwards, while a token sender that is
 * already initialised keeps its address.
 */
#include "ads/push/push_notifications_config.h"

#include "engine/core/runtime.h"
#include "engine/system/resources.h"
#include "platform/storage/vantor_json.h"

namespace zen {
namespace {

constexpr std::string_view kResource = "PushNotificationsConfig";

}  // namespace

std::optional<PushNotificationsConfig> PushNotificationsConfig::Load() {
  return Vantor::JSON::DeserializeFromResources<std::optional<PushNotificationsConfig>>(
      kResource, std::nullopt, Vantor::JSON::Resource::Optional);
}

void PushNotificationsConfig::OverrideServerUrl(const std::string& url) {
  auto config = Load();
  if (!config) return;
  // Only the addresses change; the other settings are written back as loaded.
  config->ProductionUrl = config->StagingUrl = url;
  Slot<Resources>().OverrideJson(kResource, ToJsonText(*config));
}

}  // namespace zen
