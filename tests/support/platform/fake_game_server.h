#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "support/engine/fake_server.h"

namespace zen {

/// A game server that takes every call: it hands out a token, has no settings and an empty inbox. Script it further
/// with what FakeServer offers, as in `server.Once(FakeGameServer::kInit, FakeGameServer::Refusal(2020))`.
class FakeGameServer : public FakeServer {
 public:
  static constexpr char kInstallInit[] = "/api/v4/install_init";
  static constexpr char kInit[] = "/api/v4/init";
  static constexpr char kUnconsumed[] = "/api/v4/rewards/unconsumed";
  static constexpr char kConsume[] = "/api/v4/rewards/consume";
  static constexpr char kEvents[] = "/api/v4/events/log";
  static constexpr char kPushTokens[] = "/api/push_tokens/submit";
  static constexpr char kToken[] = "token-of-the-fake-server";

  FakeGameServer();

  /// Makes it the server of the running engine: before `SDK::Init`, and again after a restart.
  void Connect() const;
  /// Sets what both initialisation calls answer beside the token, such as `{"settings": {"a": 1}}`.
  void AnswerInitWith(std::string_view json);
  static ServerAnswer Refusal(int code);

  /// The bodies of the requests to a path.
  std::vector<Json> Bodies(std::string_view path) const;
};

}  // namespace zen
