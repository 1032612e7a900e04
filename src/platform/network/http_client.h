#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "platform/network/response_message.h"

namespace zen {

enum class HttpMethod { Get, Post, Put, Delete, Head, Options, Patch, Trace };
enum class Signing { Unsigned, Signed };

/// The base of every request record. One that wants a signature declares its own `Signed`.
struct RequestMessage {
  static constexpr bool Signed = false;
};

/// JSON over HTTP. The tasks never fail for a network or a server: the response says what became of the request.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  template <class Success, class Error, std::derived_from<RequestMessage> Request>
  Task<ResponseMessage<Success, Error>> SendAsync(std::string path, HttpMethod method, const Request& request) {
    auto body = WriteRequest([&] { return ToJsonText(request, JsonEnums::AsNames); });
    if (!body) return Task<ResponseMessage<Success, Error>>::Completed({});
    return SendAsync<Success, Error>(std::move(path), method, *std::move(body),
                                     Request::Signed ? Signing::Signed : Signing::Unsigned);
  }

  template <class Success, class Error>
  Task<ResponseMessage<Success, Error>> SendAsync(std::string path, HttpMethod method, std::string body,
                                                  Signing signing = Signing::Unsigned) {
    const auto response = std::make_shared<ResponseMessage<Success, Error>>();
    static_cast<ResponseStatus&>(*response) = co_await Perform({
        .path = std::move(path),
        .method = method,
        .body = std::move(body),
        .signing = signing,
        .read = [](const Json& json, bool refused) -> std::any {
          if (refused) return FromJson<std::optional<Error>>(json);
          return FromJson<std::optional<Success>>(json);
        },
        .take =
            [response](std::any& read, bool refused) {
              if (refused) {
                response->ErrorData = std::any_cast<std::optional<Error>&&>(std::move(read));
              } else {
                response->Data = std::any_cast<std::optional<Success>&&>(std::move(read));
              }
            },
    });
    co_return std::move(*response);
  }

 protected:
  /// A request without its record types.
  struct Exchange {
    /// Reads an answer into the success record, or into the error record when the server refused the request, and
    /// throws when it does not fit. It touches nothing else, so that it may run off the main thread.
    using Reader = std::any (*)(const Json& json, bool refused);

    std::string path;
    HttpMethod method;
    std::string body;
    Signing signing;
    Reader read;
    /// Puts what `read` made into the response, on the main thread.
    std::function<void(std::any& read, bool refused)> take;
  };

  virtual Task<ResponseStatus> Perform(Exchange exchange) = 0;

 private:
  /// A failure is logged and gives none.
  static std::optional<std::string> WriteRequest(const std::function<std::string()>& write);
};

}  // namespace zen
