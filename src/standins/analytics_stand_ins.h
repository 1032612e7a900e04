#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/analytics/attribution_client.h"
#include "platform/analytics/external_analytics_client.h"
#include "standins/recent.h"

// The outside analytics, crash and attribution services. Each is a slot, records what it gets and sends nothing.

namespace zen {

struct ExternalAnalyticsStandIn final : ExternalAnalyticsClient {
  struct Entry {
    std::string name;
    Parameters parameters;
  };

  Task<bool> CheckDependencies() override { return dependencyCheck; }
  void EnableCollection() override { collecting = true; }
  void LogEvent(const std::string& name, const Parameters& parameters) override { events.Add({name, parameters}); }
  void SetUserProperty(const std::string& key, const std::string& value) override { userProperties[key] = value; }

  Task<bool> dependencyCheck = Task<bool>::Completed(true);
  bool collecting = false;
  Recent<Entry> events;
  std::map<std::string, std::string> userProperties;
};

struct CrashStandIn final : CrashClient {
  void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }

  std::map<std::string, std::string> keys;
};

/// Its messages are JSON objects; a deep link's is {"status": "FOUND", "deepLink": {...}, "error": "..."}.
struct AttributionStandIn final : AttributionClient {
  struct Entry {
    std::string name;
    std::optional<TextPayload> values;
  };

  void Start(const Settings& settings) override { startedWith = settings; }
  void SendEvent(const std::string& name, const std::optional<TextPayload>& values) override {
    events.Add({name, values});
  }
  void SetUninstallToken(const std::string& pushToken) override { uninstallToken = pushToken; }
  Payload ParseCallback(const std::string& text) const override;
  DeepLinkResult ParseDeepLink(const std::string& text) const override;

  /// Calls the app as the service would, in the next frame. Only after the start.
  void Inject(std::string method, std::string json) const;
  void InjectConversionData(std::string json) const { Inject("onConversionDataSuccess", std::move(json)); }

  std::optional<Settings> startedWith;
  Recent<Entry> events;
  std::optional<std::string> uninstallToken;
};

void InstallAnalyticsStandIns();

}  // namespace zen
