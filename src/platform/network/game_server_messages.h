#pragma once

#include <cstdint>
#include <string>

#include "platform/network/http_client.h"

namespace zen {

/// The base of every request to the game server but the initialisation call. `GameServer::Call` fills in the token.
struct GameServerRequest : RequestMessage {
  std::string Token;

  void Fields(auto& field) { field("token", Token); }
};

struct GameServerEmptyResponse {
  void Fields(auto&) {}
};

struct GameServerErrorResponse {
  std::int64_t ErrorCode = 0;
  std::string Message;

  void Fields(auto& field) {
    field("code", ErrorCode);
    field("message", Message);
  }
};

namespace ErrorCodes {
inline constexpr std::int64_t TokenIsEmpty = 2000;
inline constexpr std::int64_t InvalidToken = 2020;
inline constexpr std::int64_t UpdateRequired = 3001;
inline constexpr std::int64_t UserBanned = 3002;
}  // namespace ErrorCodes

template <class Success>
using GameServerResponse = ResponseMessage<Success, GameServerErrorResponse>;

}  // namespace zen
