#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/analytics/payload.h"

namespace zen {

/// The resource "AttributionConfig".
struct AttributionConfig {
  std::string DevKey;
  /// Empty on Android.
  std::string AppleAppId;
  bool DebugEnabled = false;

  void Fields(auto& field) {
    field("DevKey", DevKey);
    field("AppleAppId", AppleAppId);
    field("DebugEnabled", DebugEnabled);
  }
};

/// The client of the outside install-attribution service.
class AttributionClient {
 public:
  struct Settings {
    AttributionConfig config;
    std::string customerUserId;
    /// The node whose AttributionConversionDataHelper gets conversion data and deep links, as plug-in messages.
    std::string receiver;
    /// How long to wait for the tracking authorisation before sending begins.
    std::chrono::seconds authorizationTimeout{0};
    bool collectTcfData = false;
  };

  struct DeepLinkResult {
    bool found = false;
    Payload link;
    std::string error;
  };

  virtual ~AttributionClient() = default;
  virtual void Start(const Settings& settings) = 0;
  /// May be called without a start.
  virtual void SendEvent(const std::string& name, const std::optional<TextPayload>& values) = 0;
  virtual void SetUninstallToken(const std::string& pushToken) = 0;

  /// Only the client knows the form of its messages.
  virtual Payload ParseCallback(const std::string& text) const = 0;
  virtual DeepLinkResult ParseDeepLink(const std::string& text) const = 0;
};

/// Where the app installs the client. A slot. Without one, nothing is attributed.
struct AttributionService {
  AttributionClient* client = nullptr;
};

}  // namespace zen
