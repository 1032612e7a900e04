#pragma once

#include <optional>
#include <string>

namespace zen {

enum class ServerEnvironment { Production, Staging, Development };

struct ServerEnvironmentSettings {
  std::string AppId, ServerUrl, SignatureKey;

  void Fields(auto& field) {
    field("AppId", AppId);
    field("ServerUrl", ServerUrl);
    field("SignatureKey", SignatureKey);
  }
};

/// The shipped settings of the game server. What an absent environment would give is empty.
struct GameServerConfig {
  /// The resource "GameServerConfig"; none when it is missing or unreadable.
  static std::optional<GameServerConfig> Load();
  /// For the rest of this run, that resource names `url` as the address of every environment.
  static void OverrideServerUrl(const std::string& url);

  /// A preference may override the shipped one.
  ServerEnvironment Environment() const;
  std::optional<ServerEnvironmentSettings> EnvironmentSettings() const;
  std::string AppId() const;
  std::string ServerUrl() const;
  std::string SignatureKey() const;
  std::string ProductionUrl() const;
  std::string StagingUrl() const;
  std::string DevelopmentUrl() const;

  std::string appId;
  ServerEnvironment environment = ServerEnvironment::Staging;
  std::optional<ServerEnvironmentSettings> productionEnvironment;
  std::optional<ServerEnvironmentSettings> stagingEnvironment = ServerEnvironmentSettings{};
  std::optional<ServerEnvironmentSettings> developmentEnvironment;

  void Fields(auto& field) {
    field("appId", appId);
    field("environment", environment);
    field("productionEnvironment", productionEnvironment);
    field("stagingEnvironment", stagingEnvironment);
    field("developmentEnvironment", developmentEnvironment);
  }
};

}  // namespace zen
