/*
 * Drives libcurl's multi interface from the frame loop. Send adds a Flight to the session's list
 * and returns the task of its completion; in the Arrivals phase DeliverAnswers moves the transfers
 * on and completes the tasks of the finished ones. WaitForAnswers also moves transfers on, but
 * leaves completing to DeliverAnswers. Until the first Send there is no session, and the other
 * methods return at once.
 */
#include "engine/system/web_requests.h"

#include <algorithm>
#include <chrono>
#include <list>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/web_library.h"
#include "engine/system/web_transfer.h"

namespace zen {

class WebRequests::Session {
 public:
  struct Flight {
    // The time limit is copied before the request is moved away, which holds only while
    // `timeLimit` is declared before `transfer`.
    Flight(const WebLibrary& curl, CURLM* handle, WebRequest request)
        : timeLimit(request.timeLimit), transfer(curl, handle, std::move(request)) {}

    /// Gives up on the answer once its time is over.
    void Expire(Seconds now) {
      if (transfer.IsFinished() || !timeLimit || now - sentAt < *timeLimit) return;
      transfer.Abandon(fmt::format("No answer within {} s", timeLimit->count()));
    }

    const Seconds sentAt = Slot<Clock>().RealTime();
    const std::optional<Seconds> timeLimit;
    WebTransfer transfer;
    CompletionSource<WebResponse> completion;
    bool waitedFor = false;
  };

  ~Session() {
    // Each transfer takes its handle out of the session when destroyed, so the flights must go
    // before the session's handle does.
    flights.clear();
    curl.multiCleanup(handle);
  }

  /// Does what can be done without waiting.
  void Advance() {
    // DeliverAnswers moves flights out of the list before completing them, so one that is done
    // here had its task cancelled. Destroying it stops the transfer.
    flights.remove_if([](const Flight& flight) { return flight.completion.IsDone(); });
    int count = 0;
    curl.multiPerform(handle, &count);
    while (const CURLMsg* message = curl.multiInfoRead(handle, &count)) {
      for (Flight& flight : flights) {
        if (flight.transfer.Owns(message->easy_handle)) flight.transfer.Finish(message->data.result);
      }
    }
    // Comes after the finished transfers are noted, so an answer that arrives in the same pass as
    // its time limit still counts.
    for (Flight& flight : flights) flight.Expire(Slot<Clock>().RealTime());
  }

  bool IsWorthWaiting() const {
    return std::ranges::any_of(flights,
                               [](auto& flight) { return !flight.waitedFor && !flight.transfer.IsFinished(); });
  }

  // Declared first because `handle` is made through it, and destroyed last because the flights
  // call it.
  const WebLibrary curl;
  CURLM* const handle = curl.multiInit();
  std::list<Flight> flights;
};

WebRequests::WebRequests() { Slot<FrameLoop>().At(Phase::Arrivals).Connect(*this, &WebRequests::DeliverAnswers); }

WebRequests::~WebRequests() = default;

namespace {

// Waiting a frame keeps the promise that an answer comes later, even when nothing was sent.
Task<WebResponse> Refuse(std::string reason) {
  co_await NextFrame();
  co_return WebResponse{.connectionError = std::move(reason)};
}

}  // namespace

Task<WebResponse> WebRequests::Send(WebRequest request) {
  // A failed start is remembered and not tried again, so it is logged once.
  if (!session_ && !unavailable_) {
    try {
      session_ = std::make_unique<Session>();
    } catch (const std::runtime_error& error) {
      unavailable_ = error.what();
      Log::Error("No web request can be sent: {}", error.what());
    }
  }
  if (!session_) return Refuse(*unavailable_);
  return session_->flights.emplace_back(session_->curl, session_->handle, std::move(request)).completion.GetTask();
}

std::size_t WebRequests::CountInFlight() const {
  if (!session_) return 0;
  return std::ranges::count_if(session_->flights, [](auto& flight) { return !flight.completion.IsDone(); });
}

void WebRequests::WaitForAnswers(std::chrono::milliseconds patience) {
  if (!session_ || !session_->IsWorthWaiting()) return;
  constexpr int kPollMilliseconds = 10;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  session_->Advance();
  while (session_->IsWorthWaiting() && std::chrono::steady_clock::now() < deadline) {
    session_->curl.multiPoll(session_->handle, nullptr, 0, kPollMilliseconds, nullptr);
    session_->Advance();
  }
  // Unfinished flights are marked too, so a silent server costs one `patience` and not one in each
  // later call.
  for (auto& flight : session_->flights) flight.waitedFor = true;
}

void WebRequests::DeliverAnswers() {
  if (!session_ || session_->flights.empty()) return;
  session_->Advance();
  // Taken out first: an awaiter may send its next request at once.
  std::list<Session::Flight> landed;
  for (auto next = session_->flights.begin(); next != session_->flights.end();) {
    // The iterator steps on before the splice, which would otherwise carry it into `landed`.
    // Splicing moves the node and not the Flight, whose transfer libcurl knows by its address.
    const auto flight = next++;
    if (flight->transfer.IsFinished()) landed.splice(landed.end(), session_->flights, flight);
  }
  for (auto& flight : landed) flight.completion.Complete(flight.transfer.TakeResponse());
}

}  // namespace zen
