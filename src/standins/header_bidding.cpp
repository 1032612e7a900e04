/*
 * Records each request and answers it from a coroutine after a frame's wait, so the caller has the
 * id before either callback runs.
 */
#include "standins/header_bidding.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/waits.h"

namespace zen {

HeaderBiddingClient::RequestId HeaderBiddingStandIn::Start(Request request) {
  const auto* kind = request.kind == Kind::Banner ? "banner" : request.kind == Kind::Video ? "video" : "interstitial";
  calls.Add(fmt::format("request {} {} {}x{}", kind, request.slot, request.width, request.height));
  // This moves the request away, so the line for the log has to be written before it.
  Answer(std::move(request));
  return RequestId{++requestCount_};
}

Task<> HeaderBiddingStandIn::Answer(Request request) {
  co_await NextFrame();
  // Read after the wait, so a change to hasBids still affects requests under way.
  if (hasBids) {
    request.onSuccess("bid for " + request.slot);
  } else {
    request.onFailure("no bid");
  }
}

}  // namespace zen
