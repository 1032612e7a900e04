#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "platform/network/reward.h"

namespace zen {

struct AccountModel {
  std::string PublicId;

  void Fields(auto& field) { field("public_id", PublicId); }
};

struct DataRegulationsSettings {
  bool GDPR = false;

  void Fields(auto& field) { field("gdpr", GDPR); }
};

struct SlackSettings {
  std::optional<std::string> Token, Channel;

  void Fields(auto& field) {
    field("token", Token);
    field("channel", Channel);
  }
};

struct DebugSettings {
  bool Enabled = false;
  SlackSettings SlackConfig;

  void Fields(auto& field) {
    field("enabled", Enabled);
    field("slack_config", SlackConfig);
  }
};

struct UpdateRequiredSettings {
  std::string Type;
  std::vector<Reward> Rewards;

  void Fields(auto& field) {
    field("type", Type);
    field("rewards", Rewards);
  }
};

/// The answer to both initialisation calls.
struct InitCallResponse {
  struct Config {
    std::optional<std::string> Url;

    void Fields(auto& field) { field("url", Url); }
  };

  std::string Token;
  std::optional<AccountModel> Account;
  std::optional<OrderedMap<std::string, Json>> Settings;  ///< The remote configuration.
  std::optional<DataRegulationsSettings> DataRegulations;
  std::optional<DebugSettings> Debug;
  std::map<std::string, std::optional<Config>> Configs;
  std::optional<UpdateRequiredSettings> UpdateRequired;
  Json customSections;

  std::optional<std::string> ConfigUrl(const std::string& name) const {
    const auto found = Configs.find(name);
    return found != Configs.end() && found->second ? found->second->Url : std::nullopt;
  }

  /// A top-level member that is none of the above; the default `T` when there is no such member.
  template <class T>
  T GetCustomSection(std::string_view key) const {
    const Json* section = FindMember(customSections, key);
    return section ? FromJson<T>(*section) : T{};
  }

  void Fields(auto& field) {
    field("token", Token);
    field("account", Account);
    field("settings", Settings);
    field("data_regulations", DataRegulations);
    field("debug", Debug);
    field("configs", Configs);
    field("update_required", UpdateRequired);
    field.Rest(customSections);
  }
};

}  // namespace zen
