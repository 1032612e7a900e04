/*
 * Carries one request through libcurl and ends with one WebResponse. The constructor adds the
 * handle to the session or finishes at once with an error, so a malformed request reaches the
 * owner like a failed one. While the session is driven, OnBytes gathers the body, until the owner
 * calls Finish or Abandon. The handle keeps pointers to this object and into `request_`, so
 * neither may move or change during the transfer.
 */
#include "engine/system/web_transfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/system/url.h"

namespace zen {
namespace {

constexpr long kMaxRedirects = 10;

// The length of 3 makes the zero byte part of the set. A line break let through here could begin a
// header of its own.
bool FitsOneLine(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) == std::string_view::npos; }

bool IsLoopback(const Url& url) {
  const std::string host = url.authority.substr(0, url.authority.find(':'));
  return host == "127.0.0.1" || host == "localhost";
}

}  // namespace

WebTransfer::WebTransfer(const WebLibrary& curl, CURLM* session, WebRequest request)
    : curl_(curl), session_(session), request_(std::move(request)) {
  if (const CURLcode result = Start(); result != CURLE_OK) Finish(result);
}

// Runs before the members are destroyed, so the handle leaves the session while it still exists.
// Removing one that has already left does nothing.
WebTransfer::~WebTransfer() { curl_.multiRemoveHandle(session_, handle_.get()); }

CURLcode WebTransfer::Start() {
  const auto url = Url::Parse(request_.url);
  if (!url || !FitsOneLine(request_.url)) return CURLE_URL_MALFORMAT;
  if (request_.method.empty() || !FitsOneLine(request_.method) || !AddHeaders()) return CURLE_BAD_FUNCTION_ARGUMENT;

  const auto set = [this](CURLoption option, auto value) { return curl_.easySetopt(handle_.get(), option, value); };
  // Parse accepts any scheme, so the limit to http and https lies here. A libcurl that does not
  // know this option fails the request instead of sending it without the limit.
  if (const CURLcode result = set(CURLOPT_PROTOCOLS_STR, "http,https"); result != CURLE_OK) return result;
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
  // A request that began encrypted is not redirected to plain http.
  if (url->scheme == "https") set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // An empty proxy also overrides one set in the environment, which could not reach this machine's
  // own loopback.
  if (IsLoopback(*url)) set(CURLOPT_PROXY, "");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request must not wait for a slow name look-up.
  set(CURLOPT_HTTPHEADER, headers_.get());
  set(CURLOPT_WRITEFUNCTION, &OnBytes);
  set(CURLOPT_WRITEDATA, this);
  // The size is given apart, so a body may hold zero bytes. libcurl does not copy the body but
  // reads it from `request_`.
  if (request_.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    set(CURLOPT_POSTFIELDS, request_.body->data());
  }
  // libcurl chooses POST with a body and GET without one; only other cases, such as PUT, or POST
  // without a body, need the name.
  if (request_.method != (request_.body ? "POST" : "GET")) set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  return curl_.multiAddHandle(session_, handle_.get()) == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
}

bool WebTransfer::AddHeaders() {
  auto headers = request_.headers;
  // An empty value keeps libcurl from adding that header by itself.
  for (const char* name : {"Accept", "Content-Type", "Expect"}) headers.try_emplace(name);
  for (const auto& [name, value] : headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (!FitsOneLine(line)) return false;
    // The list is released before the call, as reset would otherwise free the list that was just
    // extended.
    headers_.reset(curl_.slistAppend(headers_.release(), line.c_str()));
  }
  return true;
}

std::size_t WebTransfer::OnBytes(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<WebTransfer*>(transfer);
  std::string& body = self.response_.body;
  // The body never exceeds the limit, so the subtraction cannot wrap: with a limit of 100 and 90
  // bytes held, 10 more fit and 11 stop the transfer with the write error that Finish reports as
  // too long.
  if (size * count > self.request_.maxResponseBytes - body.size()) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);

  curl_off_t total = 0;
  self.curl_.easyGetinfo(self.handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 when the server names no length; progress then stays as it is until the end.
  if (self.request_.progress && total > 0) {
    *self.request_.progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total));
  }
  return size * count;
}

void WebTransfer::Finish(CURLcode result) {
  finished_ = true;
  if (result == CURLE_OK) {
    long status = 0;
    curl_.easyGetinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
  } else {
    // Replacing the whole response drops a partly received body and sets the status back to 0.
    response_ = {.connectionError =
                     result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_.easyStrerror(result)};
  }
  if (request_.progress) *request_.progress = 1;
}

void WebTransfer::Abandon(std::string reason) {
  // Unlike in Finish, libcurl may still be at work, so the handle is taken out first and no more
  // bytes arrive.
  curl_.multiRemoveHandle(session_, handle_.get());
  finished_ = true;
  response_ = {.connectionError = std::move(reason)};
  if (request_.progress) *request_.progress = 1;
}

}  // namespace zen
