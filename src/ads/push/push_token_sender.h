#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/push/permission_status.h"
#include "ads/push/push_notifications_config.h"
#include "platform/network/http_client.h"

namespace zen {

struct PushTokenRequest : RequestMessage {
  std::string AppId, InstallId;
  std::optional<std::string> PushToken;
  std::string PermissionLevel, Os, BuildVariant;

  void Fields(auto& field) {
    field("app_id", AppId);
    field("install_id", InstallId);
    field("push_token", PushToken);
    field("permission_level", PermissionLevel);
    field("os", Os);
    field("build_variant", BuildVariant);
  }
};

/// Reports the token and the permission to the push-token service.
class PushTokenSender {
 public:
  void Init(const PushNotificationsConfig& config);
  /// Only after `Init`. The pair that was sent last is not sent again, even when that submission failed.
  void SendPushToken(const std::optional<std::string>& token, PermissionStatus status);

 private:
  std::unique_ptr<IHttpClient> httpClient_;
  PermissionStatus cachedPermissionStatus_ = PermissionStatus::NotDetermined;
  std::optional<std::string> cachedPushToken_;
};

}  // namespace zen
