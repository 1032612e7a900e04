#pragma once

#include <string>

#include "ads/providers/header_bidding_client.h"
#include "engine/core/task.h"
#include "standins/recent.h"

namespace zen {

/// The header-bidding service. A slot. It records its calls, and answers each request on a later frame.
class HeaderBiddingStandIn final : public HeaderBiddingClient {
 public:
  bool hasBids = true;
  /// Such as "request banner <slot> 320x50" or "release 1"; requests count from 1.
  Recent<std::string> calls;

  void Initialize(const std::string& key) override { calls.Add("initialize " + key); }
  void EnableLogging() override { calls.Add("logging"); }
  void EnableTestMode() override { calls.Add("test mode"); }
  void SetMediationNetwork(const std::string& name) override { calls.Add("network " + name); }
  RequestId Start(Request request) override;
  void Release(RequestId request) override { calls.Add("release " + std::to_string(static_cast<int>(request))); }

 private:
  Task<> Answer(Request request);

  int requestCount_ = 0;
};

}  // namespace zen
