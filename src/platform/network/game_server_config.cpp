#include "platform/network/game_server_config.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"

namespace zen {
namespace {

constexpr std::string_view kResource = "GameServerConfig";
constexpr std::string_view kEnvironmentOverrideKey = "VNT_GameServer_EnvironmentOverride";

ServerEnvironmentSettings OrEmpty(const std::optional<ServerEnvironmentSettings>& settings) {
  return settings.value_or(ServerEnvironmentSettings{});
}

}  // namespace

std::optional<GameServerConfig> GameServerConfig::Load() {
  try {
    return FromJsonText<std::optional<GameServerConfig>>(Slot<Resources>().ReadJson(kResource).value_or("null"));
  } catch (const std::exception& error) {
    Log::Exception(error);
    return std::nullopt;
  }
}

void GameServerConfig::OverrideServerUrl(const std::string& url) {
  GameServerConfig config = Load().value_or(GameServerConfig{});
  for (auto* settings : {&config.productionEnvironment, &config.stagingEnvironment, &config.developmentEnvironment}) {
    *settings = OrEmpty(*settings);
    (*settings)->ServerUrl = url;
  }
  Slot<Resources>().OverrideJson(kResource, ToJsonText(config));
}

ServerEnvironment GameServerConfig::Environment() const {
  return ServerEnvironment{Slot<Preferences>().GetInt(kEnvironmentOverrideKey, static_cast<int>(environment))};
}

std::optional<ServerEnvironmentSettings> GameServerConfig::EnvironmentSettings() const {
  switch (Environment()) {
    case ServerEnvironment::Production:
      return productionEnvironment;
    case ServerEnvironment::Staging:
      return stagingEnvironment;
    case ServerEnvironment::Development:
      return developmentEnvironment;
  }
  return std::nullopt;
}

std::string GameServerConfig::AppId() const {
  const std::string own = OrEmpty(EnvironmentSettings()).AppId;
  return own.empty() ? appId : own;
}

std::string GameServerConfig::ServerUrl() const { return OrEmpty(EnvironmentSettings()).ServerUrl; }
std::string GameServerConfig::SignatureKey() const { return OrEmpty(EnvironmentSettings()).SignatureKey; }
std::string GameServerConfig::ProductionUrl() const { return OrEmpty(productionEnvironment).ServerUrl; }
std::string GameServerConfig::StagingUrl() const { return OrEmpty(stagingEnvironment).ServerUrl; }
std::string GameServerConfig::DevelopmentUrl() const { return OrEmpty(developmentEnvironment).ServerUrl; }

}  // namespace zen
