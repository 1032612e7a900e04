#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"

namespace zen {

/// The client of the outside analytics service.
class ExternalAnalyticsClient {
 public:
  using Parameters = OrderedMap<std::string, std::variant<std::string, std::int64_t, double>>;

  virtual ~ExternalAnalyticsClient() = default;
  /// Whether the service can run on this device, after mending what can be mended.
  virtual Task<bool> CheckDependencies() = 0;
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

/// The same service's client for crash reports.
class CrashClient {
 public:
  virtual ~CrashClient() = default;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// Where the app installs the two. A slot. Without them the service counts as unavailable.
struct ExternalService {
  ExternalAnalyticsClient* analytics = nullptr;
  CrashClient* crashes = nullptr;
};

}  // namespace zen
