#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/system/web_message.h"

namespace zen {

/// HTTP and HTTPS, with certificates verified: `co_await Slot<WebRequests>().Send({.url = ...})`. No frame waits for
/// it.
class WebRequests : public Object {
 public:
  WebRequests();
  ~WebRequests() override;

  /// Completes in a later frame and never fails; it has no time limit unless the request sets one. The request goes on
  /// when nobody awaits it; cancelling the task, or the end of the engine, abandons it.
  Task<WebResponse> Send(WebRequest request);

  /// The requests whose tasks are still pending.
  std::size_t CountInFlight() const;

  /// For the virtual clock, which outruns any server: blocks until the requests in flight have their answers, which
  /// the next frame then delivers. Each request is given `patience` of real time, and only once.
  void WaitForAnswers(std::chrono::milliseconds patience = std::chrono::seconds(2));

 private:
  class Session;

  void DeliverAnswers();

  /// Made by the first request: most runs make none, and libcurl takes a while to start.
  std::unique_ptr<Session> session_;
  /// Why no session could be made, which the first request logged.
  std::optional<std::string> unavailable_;
};

}  // namespace zen
