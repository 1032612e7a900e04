#pragma once

#include <optional>
#include <string>

namespace zen {

/// The shipped settings of the push service.
struct PushNotificationsConfig {
  /// The resource "PushNotificationsConfig"; none when it is missing or unreadable.
  static std::optional<PushNotificationsConfig> Load();
  /// For the rest of this run, that resource names `url` as both addresses of the push-token service.
  static void OverrideServerUrl(const std::string& url);

  std::string PushServiceAppId;
  bool DisableInFocusNotifications = false;
  bool HandleLocalNotifications = false;
  /// Of the push-token service. While the one in use is empty, no token is submitted.
  std::string ProductionUrl, StagingUrl;

  void Fields(auto& field) {
    field("PushServiceAppId", PushServiceAppId);
    field("DisableInFocusNotifications", DisableInFocusNotifications);
    field("HandleLocalNotifications", HandleLocalNotifications);
    field("ProductionUrl", ProductionUrl);
    field("StagingUrl", StagingUrl);
  }
};

/// The same settings as an outside push service takes them.
struct PushServiceConfig {
  std::string AppId;
  bool DisableInFocusNotifications = false;
  bool HandleLocalNotifications = false;

  void Fields(auto& field) {
    field("AppId", AppId);
    field("DisableInFocusNotifications", DisableInFocusNotifications);
    field("HandleLocalNotifications", HandleLocalNotifications);
  }
};

}  // namespace zen
