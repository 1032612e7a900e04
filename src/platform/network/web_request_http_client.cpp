#include "platform/network/web_request_http_client.h"

#include "engine/core/jobs.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/system/web_requests.h"
#include "platform/core/digest.h"
#include "platform/core/logs.h"
#include "platform/network/log_mask.h"

namespace zen {
namespace {

constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;
/// A server that takes the connection and never answers would otherwise hold up every call that waits for this one.
constexpr Seconds kAnswerTimeLimit = 60s;

std::string_view ResultKind(const WebResponse& answer) {
  if (answer.connectionError) return "ConnectionError";
  return answer.status < kFirstClientError ? "Success" : "ProtocolError";
}

/// A long answer takes a while to read, and the frames go on meanwhile.
std::any ReadAnswer(JobContext&, std::any (*read)(const Json&, bool), std::string body, bool refused) {
  return read(IsBlank(body) ? Json::object() : ParseJson(body), refused);
}

}  // namespace

ServerResponseDeserializationException::ServerResponseDeserializationException(std::string_view endpoint,
                                                                               const std::exception& cause)
    : std::runtime_error(fmt::format("{}\n{}\n{}", cause.what(), endpoint, TypeName(typeid(cause)))) {}

void WebRequestHttpClient::SetSignatureKey(std::string key) {
  if (!key.empty()) signatureKey_ = std::move(key);
}

std::string WebRequestHttpClient::ToHttpVerb(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
    case HttpMethod::Delete:
      return "DELETE";
    default:
      return "";
  }
}

std::string WebRequestHttpClient::GetQuery(std::string_view body) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : FromJsonText<OrderedMap<std::string, Json>>(body)) {
    pairs.push_back(name + "=" + PercentEncode(value.is_string() ? value.get<std::string>() : PrintJson(value)));
  }
  return Join(pairs, "&");
}

std::optional<std::string> WebRequestHttpClient::ComputeSignature(std::string_view body) const {
  if (!signatureKey_.empty()) return ToHex(HmacSha256(signatureKey_, body));
  Logs::Error("[VNTSDK][Http] Please set non-empty signature key to compute signatures.");
  return std::nullopt;
}

Task<ResponseStatus> WebRequestHttpClient::Perform(Exchange exchange) {
  ResponseStatus status;
  if (!baseUri_) co_return status;

  const std::string label = LabelFor(exchange);
  if (Logs::Info()) Logs::Info("[VNTSDK][Http] Request {}\n{}\n", label, MaskSecrets(exchange.body));
  const WebResponse answer = co_await Slot<WebRequests>().Send(RequestFor(exchange));
  const std::string summary = fmt::format("{} {} isDone: True result: {}", label, answer.status, ResultKind(answer));
  if (Logs::Info()) {
    Logs::Info("[VNTSDK][Http] Response {} time: {} ms\n{}\n", summary, status.MillisecondsSinceStart(),
               MaskSecrets(answer.body));
  }

  status.HttpStatusCode = answer.status;
  if (answer.connectionError) {
    Logs::Info("[VNTSDK][Http] webRequest failed with error code: {}", answer.status);
    co_return status;
  }
  if (answer.status >= kFirstServerError) {
    status.StatusCode = StatusCode::Completed;
    co_return status;
  }

  try {
    const bool refused = answer.status >= kFirstClientError;
    std::any read = co_await Slot<Jobs>().Start(*this, &ReadAnswer, exchange.read, answer.body, refused);
    exchange.take(read, refused);
    status.StatusCode = refused ? StatusCode::ServerError : StatusCode::Completed;
  } catch (const std::exception& error) {
    Logs::Failure(ServerResponseDeserializationException(exchange.path, error),
                  "[VNTSDK][Http] Failed to deserialize response {}\n{}\n", summary, MaskSecrets(answer.body));
    co_return status;
  }
  co_await RealDelay(1ms);
  co_return status;
}

std::string WebRequestHttpClient::AddressOf(const Exchange& exchange, std::string_view body) const {
  Url address = *baseUri_;
  address.path = exchange.path.starts_with('/') ? exchange.path : "/" + exchange.path;
  if (exchange.method == HttpMethod::Get) address.query = GetQuery(body);
  return address.Text();
}

std::string WebRequestHttpClient::LabelFor(const Exchange& exchange) const {
  const std::string querySource = exchange.method == HttpMethod::Get ? MaskSecrets(exchange.body) : "";
  return fmt::format("{} \"{}\"", ToHttpVerb(exchange.method), AddressOf(exchange, querySource));
}

WebRequest WebRequestHttpClient::RequestFor(const Exchange& exchange) const {
  WebRequest request{
      .method = ToHttpVerb(exchange.method), .url = AddressOf(exchange, exchange.body), .timeLimit = kAnswerTimeLimit};
  if (exchange.method == HttpMethod::Post || exchange.method == HttpMethod::Put) {
    request.body = exchange.body;
    request.headers["Content-Type"] = "application/json";
    if (exchange.signing == Signing::Signed) {
      if (auto signature = ComputeSignature(exchange.body)) request.headers["Signature"] = *std::move(signature);
    }
  }
  if (!bearerToken_.empty()) request.headers["Authorization"] = "Bearer " + bearerToken_;
  return request;
}

}  // namespace zen
