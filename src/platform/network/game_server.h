#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"
#include "platform/network/game_server_config.h"
#include "platform/network/game_server_messages.h"
#include "platform/network/init_call_response.h"

namespace zen {

struct BaseInitCallRequest;

/// The client of the game server: `SDK::GameServer()`. It makes the initialisation call at the start and again after a
/// long absence; every other call waits for that one to succeed, for ever if need be.
class GameServer : public Object {
 public:
  static constexpr int ApiLevel = 4;
  static constexpr std::string_view BuildVariant = "default";
  static constexpr int InitCallCooldownInSeconds = 120;

  explicit GameServer(std::shared_ptr<IHttpClient> client = nullptr) : client_(std::move(client)) {}

  /// Without a config it takes the shipped one. When that names no app or no server, it logs so and starts nothing.
  void Init(std::optional<GameServerConfig> config = std::nullopt);

  /// Posts the request, with the token, to an endpoint such as "/rewards/consume".
  template <class Success, class Error = GameServerErrorResponse, std::derived_from<GameServerRequest> Request>
  Task<ResponseMessage<Success, Error>> Call(std::string endpoint, Request request) {
    co_await InitCallTask();
    request.Token = Token();
    co_return co_await client_->SendAsync<Success, Error>(ApiPath(endpoint), HttpMethod::Post, request);
  }

  /// The same, with an analytics event and a log line about how it went.
  template <class Success, std::derived_from<GameServerRequest> Request>
  Task<GameServerResponse<Success>> LoggedCall(std::string endpoint, Request request) {
    const auto response = co_await Call<Success>(endpoint, std::move(request));
    LogCall(endpoint, response, response.ErrorData, response.IsSuccessful());
    co_return response;
  }

  /// Completes with the answer to the current initialisation call; a re-initialisation makes it a new task.
  Task<InitCallResponse> InitCallTask() const { return initialized_.GetTask(); }
  /// Connects to `InitCallCompleted`, and calls the handler at once if the answer is already there.
  void RegisterInitCallHandler(const Object& owner, std::function<void(const InitCallResponse&)> handler);
  /// Has the initialisation call made again within a second.
  void ForceReinit() { shouldReinit_ = true; }
  /// Cuts short the wait before the next attempt.
  void ForceRetryInit() const { retryWait_.Cancel(); }

  /// Empty while the install has none.
  std::string Token() const;
  void InvalidateToken();
  /// Each is made on first use, and kept for the life of the install.
  std::string InstallId() const;
  std::string ExternalId() const;
  /// The server has refused this version of the app.
  bool ShowForceUpdatePopup() const;
  bool DebugMode() const;

  /// What `Init` took, even if it then refused.
  const std::optional<GameServerConfig>& Config() const { return config_; }
  /// Null while the client has not started.
  IHttpClient* HttpClient() const { return client_.get(); }
  /// "/init" gives "/api/v4/init".
  static std::string ApiPath(std::string_view endpoint);

  void SetCustomAttribute(const std::string& key, std::string value) { customAttributes_[key] = std::move(value); }
  /// HMAC-SHA-256 under the environment's key, in lower-case hexadecimal.
  std::string ComputeSignature(std::string_view message) const;

  /// Raised before `InitCallTask` completes.
  Signal<const InitCallResponse&> InitCallCompleted;
  /// The attempts have been given up, with this code from the server.
  Signal<std::int64_t> InitCallFailed;

 protected:
  /// Tries until the call succeeds or the server refuses it for good.
  virtual Task<> InitCall();

 private:
  /// Whether the server has given this install a token.
  enum class Install { New, Known };
  enum class Verdict { GiveUp, TryAgain };

  static std::string_view EndpointFor(Install install) { return install == Install::New ? "/install_init" : "/init"; }

  bool CheckConfig() const;
  Task<> InitCallLoop();
  void Reinit();
  Task<BaseInitCallRequest> PrepareInitCallRequest();
  Task<GameServerResponse<InitCallResponse>> SendInitCall(Install install, int attempt);
  void ProcessSuccessfullInitResponse(Install install, const InitCallResponse& response);
  Verdict ProcessRefusal(Install install, const GameServerErrorResponse& error, int refusals);
  static void LogCall(const std::string& endpoint, const ResponseStatus& status,
                      const std::optional<GameServerErrorResponse>& error, bool successful);

  std::optional<GameServerConfig> config_;
  std::shared_ptr<IHttpClient> client_;
  std::map<std::string, std::string> customAttributes_;
  CompletionSource<InitCallResponse> initialized_;
  CancellationSource retryWait_;
  DateTime initializedAt_;
  bool shouldReinit_ = false;
};

}  // namespace zen
