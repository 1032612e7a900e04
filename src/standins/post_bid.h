#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "standins/recent.h"

namespace zen {

/// The post-bid plug-in, with the placeholder card for its ads. A slot.
class PostBidStandIn : public Object {
 public:
  struct Request {
    std::string adUnitId;
    float cpmFloor;
  };

  void Install();

  bool fills = true;
  /// Of one impression. By default an ad earns just what its floor asks.
  std::optional<double> revenue;
  bool failNextDisplay = false;
  Recent<Request> requests;

 private:
  void Load(const Request& request);
  Task<> Play(std::string adUnitId);
  void SendAd(const char* action, const std::string& adUnitId) const;

  std::set<std::string> ready_;
  double loadedRevenue_ = 0;
};

}  // namespace zen
