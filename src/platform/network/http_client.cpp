#include "platform/network/http_client.h"

#include "platform/core/logs.h"

namespace zen {

std::optional<std::string> IHttpClient::WriteRequest(const std::function<std::string()>& write) {
  try {
    return write();
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Http] Failed to serialize request");
    return std::nullopt;
  }
}

}  // namespace zen
