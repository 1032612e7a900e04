#pragma once

#include <functional>
#include <string>

#include "engine/core/json_text.h"
#include "engine/core/object.h"

namespace zen {

/// The client of the outside header-bidding service. Only the mediation service can read its bids and its errors.
class HeaderBiddingClient : public Object {
 public:
  enum class Kind { Interstitial, Video, Banner };
  enum class RequestId {};

  struct Request {
    Kind kind;
    std::string slot;
    int width = 0, height = 0;
    std::function<void(const Json& response)> onSuccess;
    std::function<void(const Json& error)> onFailure;
  };

  virtual void Initialize(const std::string& key) = 0;
  virtual void EnableLogging() = 0;
  virtual void EnableTestMode() = 0;
  virtual void SetMediationNetwork(const std::string& name) = 0;

  virtual RequestId Start(Request request) = 0;
  /// Ends a banner request, which would otherwise go on fetching bids.
  virtual void Release(RequestId request) = 0;
};

/// Where the app installs the client. A slot.
struct HeaderBiddingService {
  Ref<HeaderBiddingClient> client;
};

}  // namespace zen
