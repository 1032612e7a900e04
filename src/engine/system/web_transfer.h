#pragma once

#include <memory>
#include <string>

#include "engine/system/web_library.h"
#include "engine/system/web_message.h"

namespace zen {

/// One request inside libcurl, for WebRequests. Destroying it abandons the request.
class WebTransfer {
 public:
  /// The library outlives it.
  WebTransfer(const WebLibrary& curl, CURLM* session, WebRequest request);
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  bool Owns(const CURL* handle) const { return handle == handle_.get(); }
  void Finish(CURLcode result);
  /// Ends the request as a connection error, for that reason.
  void Abandon(std::string reason);
  bool IsFinished() const { return finished_; }
  WebResponse TakeResponse() { return std::move(response_); }

 private:
  static std::size_t OnBytes(char* bytes, std::size_t size, std::size_t count, void* transfer);

  CURLcode Start();
  bool AddHeaders();

  const WebLibrary& curl_;
  CURLM* session_;
  WebRequest request_;
  WebResponse response_;
  bool finished_ = false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_.slistFreeAll};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_.easyInit(), curl_.easyCleanup};
};

}  // namespace zen
