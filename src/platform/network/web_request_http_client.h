#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/system/url.h"
#include "engine/system/web_message.h"
#include "platform/network/http_client.h"

namespace zen {

/// What the exception log is given when an answer does not fit its record.
class ServerResponseDeserializationException : public std::runtime_error {
 public:
  ServerResponseDeserializationException(std::string_view endpoint, const std::exception& cause);
};

/// The client of one service, on the engine's web requests. Destroying it cancels its tasks.
class WebRequestHttpClient : public IHttpClient, public Object {
 public:
  /// Only the scheme, the host and the query of the base address count. With one that is not absolute, every request
  /// fails at once and quietly.
  explicit WebRequestHttpClient(std::string_view baseUri = {}) : baseUri_(Url::Parse(baseUri)) {}

  /// An empty key is ignored.
  void SetSignatureKey(std::string key);
  const std::string& BearerTokenAuthorization() const { return bearerToken_; }
  void SetBearerTokenAuthorization(std::string token) { bearerToken_ = std::move(token); }

  /// Empty for a method that the client does not know.
  static std::string ToHttpVerb(HttpMethod method);
  /// The members of a JSON object as a query.
  static std::string GetQuery(std::string_view body);
  /// HMAC-SHA-256 in lower-case hexadecimal; without a key, an error line and none.
  std::optional<std::string> ComputeSignature(std::string_view body) const;

 private:
  Task<ResponseStatus> Perform(Exchange exchange) override;

  std::string AddressOf(const Exchange& exchange, std::string_view body) const;
  /// The verb and the address, as the log may show them.
  std::string LabelFor(const Exchange& exchange) const;
  WebRequest RequestFor(const Exchange& exchange) const;

  std::optional<Url> baseUri_;
  std::string signatureKey_;
  std::string bearerToken_;
};

}  // namespace zen
