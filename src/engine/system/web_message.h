#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zen {

struct WebRequest {
  std::string method = "GET";
  std::string url;  ///< http or https; anything else is a connection error.
  std::map<std::string, std::string> headers;
  std::optional<std::string> body;
  std::size_t maxResponseBytes = 16 << 20;  ///< A longer answer is a connection error.
  /// So much of the clock's real time without a whole answer is a connection error. None: no limit.
  std::optional<std::chrono::duration<double>> timeLimit;
  std::shared_ptr<float> progress;  ///< If given, it follows the download from 0 to 1.
};

struct WebResponse {
  int status = 0;  ///< 0 with a connection error.
  std::string body;
  std::optional<std::string> connectionError;  ///< Why no whole answer arrived. A status such as 500 is an answer.
};

}  // namespace zen
