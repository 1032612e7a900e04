/*
 * Sends the token and permission status to the push-token service. Init picks the address by
 * server environment and creates the client; each submission is then compared with the previous
 * pair, recorded and posted without waiting for the reply.
 */
#include "ads/push/push_token_sender.h"

#include "ads/push/push_logger.h"
#include "engine/core/enum_names.h"
#include "engine/system/device.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"
#include "platform/network/web_request_http_client.h"

namespace zen {
namespace {

GameServerConfig ServerConfig() { return SDK::GameServer().Config().value_or(GameServerConfig{}); }

}  // namespace

void PushTokenSender::Init(const PushNotificationsConfig& config) {
  // Every environment other than Production uses StagingUrl.
  const bool production = ServerConfig().Environment() == ServerEnvironment::Production;
  httpClient_ = std::make_unique<WebRequestHttpClient>(production ? config.ProductionUrl : config.StagingUrl);
}

void PushTokenSender::SendPushToken(const std::optional<std::string>& token, PermissionStatus status) {
  // The cache starts as no token with NotDetermined, so that pair is not sent at first. Then ("t",
  // NotDetermined) goes out, a repeat is dropped, and ("t", Authorized) goes out again because the
  // status differs.
  if (token == cachedPushToken_ && status == cachedPermissionStatus_) return;
  cachedPushToken_ = token;
  cachedPermissionStatus_ = status;
  // The log shows only whether there is a token, not its text.
  PushLogger::Log(
      fmt::format("Send push token, token: {}, permission status: {}", token ? "***" : "", EnumName(status)));

  const PushTokenRequest request{.AppId = ServerConfig().AppId(),
                                 .InstallId = SDK::GameServer().InstallId(),
                                 .PushToken = token,
                                 .PermissionLevel = EnumName(status),
                                 .Os = Slot<Device>().operatingSystem,
                                 .BuildVariant = std::string(GameServer::BuildVariant)};
  httpClient_->SendAsync<GameServerEmptyResponse, GameServerErrorResponse>("/api/push_tokens/submit", HttpMethod::Post,
                                                                           request);
}

}  // namespace zen
