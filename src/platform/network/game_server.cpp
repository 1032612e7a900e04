#include "platform/network/game_server.h"

#include "engine/core/guid.h"
#include "engine/core/text.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/digest.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/startup_time.h"
#include "platform/network/init_call_request.h"
#include "platform/network/web_request_http_client.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

constexpr std::string_view kTokenKey = "VNT_GameServer_Token";
constexpr std::string_view kInstallIdKey = "VNT_GameServer_InstallId";
constexpr std::string_view kExternalIdKey = "VNT_GameServer_ExternalId";
constexpr std::string_view kForceUpdateKey = "VNT_GameServer_ForceUpdate";

constexpr int kRefusedStatus = 422;
constexpr int kMaxRefusals = 3;
constexpr Seconds kRetryStep = 10s;
constexpr Seconds kLongestRetryWait = 120s;

std::string StoredGuid(std::string_view key) {
  auto& preferences = Slot<Preferences>();
  if (preferences.GetString(key).empty()) preferences.SetString(key, Guid::New().ToString());
  return preferences.GetString(key);
}

Payload Timing(const ResponseStatus& status) {
  return {{"time", status.MillisecondsSinceStart()}, {"http_code", status.HttpStatusCode}};
}

}  // namespace

GameServer& SDK::GameServer() { return Service<zen::GameServer>(); }

void GameServer::Init(std::optional<GameServerConfig> config) {
  config_ = config ? std::move(config) : GameServerConfig::Load();
  if (!CheckConfig()) return;

  SDK::LifecycleHelper().PauseStateChanged.Connect(*this, [this](bool paused, Seconds) {
    if (!paused) Reinit();
  });
  SDK::LifecycleHelper().FocusStateChanged.Connect(*this, [this](bool focused) {
    if (focused) Reinit();
  });
  IDFAHelper::ForceRefreshed().Connect(*this, &GameServer::ForceReinit);
  if (!client_) client_ = std::make_shared<WebRequestHttpClient>(config_->ServerUrl());
  InitCallLoop();
}

bool GameServer::CheckConfig() const {
  const auto refuse = [](std::string_view problem, std::string_view remedy) {
    Logs::Error(
        "[VNTSDK][GameServer] Failed to initialize. {}\n"
        "Please go to Edit -> ProjectSettings -> Vantor -> GameServer and configure {}",
        problem, remedy);
    return false;
  };
  if (!config_) return refuse("Failed to load config", "settings");
  if (config_->AppId().empty()) return refuse("AppId is not set", "correct app id");
  if (const std::string url = config_->ServerUrl(); !Url::Parse(url)) {
    return refuse(fmt::format("Invalid server url \"{}\"", url), "correct server url");
  }
  return true;
}

Task<> GameServer::InitCallLoop() {
  co_await InitCall();
  while (true) {
    while (!shouldReinit_) co_await RealDelay(1s);
    // A result that never came is not replaced, so that those who wait for it get the next one.
    if (initialized_.IsDone()) initialized_ = {};
    co_await InitCall();
  }
}

void GameServer::Reinit() {
  if (initialized_.IsDone() && DateTime::UtcNow() - initializedAt_ > Seconds(InitCallCooldownInSeconds)) ForceReinit();
}

Task<> GameServer::InitCall() {
  int refusals = 0;
  for (int attempt = 1;; ++attempt) {
    try {
      const Install install = Token().empty() ? Install::New : Install::Known;
      const auto response = co_await SendInitCall(install, attempt);
      if (response.IsSuccessful()) co_return ProcessSuccessfullInitResponse(install, *response.Data);
      if (response.HttpStatusCode == kRefusedStatus && response.ErrorData &&
          ProcessRefusal(install, *response.ErrorData, ++refusals) == Verdict::GiveUp) {
        co_return InitCallFailed.Raise(response.ErrorData->ErrorCode);
      }
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
    retryWait_ = {};
    co_await SDK::RetryCooldown(attempt * kRetryStep, kLongestRetryWait, retryWait_);
  }
}

Task<BaseInitCallRequest> GameServer::PrepareInitCallRequest() {
  BaseInitCallRequest request = co_await DescribeInstall();
  request.CustomAttributes = customAttributes_;
  request.BuildVariant = BuildVariant;
  co_return request;
}

Task<GameServerResponse<InitCallResponse>> GameServer::SendInitCall(Install install, int attempt) {
  const BaseInitCallRequest description = co_await PrepareInitCallRequest();
  shouldReinit_ = false;
  const std::int64_t started = StartupTime::GetTimeFromStartup();

  const auto post = [&](const auto& request) {
    return client_->SendAsync<InitCallResponse, GameServerErrorResponse>(ApiPath(EndpointFor(install)),
                                                                         HttpMethod::Post, request);
  };
  const auto sending = install == Install::Known
                           ? post(InitCallRequest{description, Token()})
                           : post(InstallInitCallRequest{description, config_->AppId(), InstallId(), ExternalId(),
                                                         SDK::Stats().InstallDate().ToRoundTrip()});
  const auto response = co_await sending;

  Payload payload = Timing(response);
  payload["count"] = attempt;
  payload["time_from_startup"] = started;
  if (response.ErrorData) payload["error"] = response.ErrorData->ErrorCode;
  SDK::Analytics().LogEvent(
      install == Install::New ? AnalyticEvents::InstallInitCallCompleted : AnalyticEvents::InitCallCompleted, payload);
  co_return response;
}

void GameServer::ProcessSuccessfullInitResponse(Install install, const InitCallResponse& response) {
  if (install == Install::New) Slot<Preferences>().SetString(kTokenKey, response.Token);
  initializedAt_ = DateTime::UtcNow();
  Slot<Preferences>().SetString(kForceUpdateKey, "");
  SDK::RemoteConfig().NewValuesFetched(ToJson(response.Settings));
  InitCallCompleted.Raise(response);
  initialized_.Complete(response);
}

GameServer::Verdict GameServer::ProcessRefusal(Install install, const GameServerErrorResponse& error, int refusals) {
  if (refusals >= kMaxRefusals) {
    Log::Error("[VNTSDK][GameServer] /api/init failed for more than three times. No more retries");
    return Verdict::GiveUp;
  }
  Log::Error("[VNTSDK][GameServer] /api{} failed. Code {} \"{}\"", EndpointFor(install), error.ErrorCode,
             error.Message);
  switch (error.ErrorCode) {
    case ErrorCodes::TokenIsEmpty:
    case ErrorCodes::InvalidToken:
      InvalidateToken();
      return Verdict::TryAgain;
    case ErrorCodes::UpdateRequired:
      Slot<Preferences>().SetString(kForceUpdateKey, Slot<Device>().appVersion);
      return Verdict::GiveUp;
    case ErrorCodes::UserBanned:
      return Verdict::GiveUp;
    default:
      return Verdict::TryAgain;
  }
}

void GameServer::LogCall(const std::string& endpoint, const ResponseStatus& status,
                         const std::optional<GameServerErrorResponse>& error, bool successful) {
  Payload payload = Timing(status);
  if (error) payload["error"] = error->ErrorCode;
  SDK::Analytics().LogEvent(AnalyticEvents::GSRequestCompleted, "endpoint", endpoint, payload);

  if (successful) return Logs::Info("[VNTSDK][GameServer] {} call completed {}", endpoint, status.HttpStatusCode);
  Logs::Info("[VNTSDK][GameServer] {} call failed {} errorData: {}", endpoint, status.HttpStatusCode,
             error ? fmt::format("{} \"{}\"", error->ErrorCode, error->Message) : "null");
}

void GameServer::RegisterInitCallHandler(const Object& owner, std::function<void(const InitCallResponse&)> handler) {
  InitCallCompleted.Connect(owner, handler);
  try {
    if (initialized_.IsDone()) handler(InitCallTask().Result());
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

std::string GameServer::Token() const { return Slot<Preferences>().GetString(kTokenKey); }

void GameServer::InvalidateToken() {
  Logs::Info("[VNTSDK][GameServer] - Token invalidated");
  Slot<Preferences>().DeleteKey(kTokenKey);
}

std::string GameServer::InstallId() const { return StoredGuid(kInstallIdKey); }
std::string GameServer::ExternalId() const { return StoredGuid(kExternalIdKey); }

bool GameServer::ShowForceUpdatePopup() const {
  return Slot<Preferences>().GetString(kForceUpdateKey) == Slot<Device>().appVersion;
}

bool GameServer::DebugMode() const { return SDK::RemoteConfig().GetBool("debug/enabled"); }

std::string GameServer::ApiPath(std::string_view endpoint) { return fmt::format("/api/v{}{}", ApiLevel, endpoint); }

std::string GameServer::ComputeSignature(std::string_view message) const {
  return ToHex(HmacSha256(config_.value().SignatureKey(), message));
}

}  // namespace zen
