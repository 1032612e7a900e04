#pragma once

#include <optional>

#include "ads/providers/ad_info.h"
#include "engine/core/task.h"

namespace zen {

/// How a show began. The default is a show that did not. Awaiting it awaits its task.
struct AdShowResult {
  zen::Task<bool> operator co_await() const { return Task; }

  bool WasShown = false;
  std::optional<zen::AdInfo> AdInfo;
  /// Ends with the ad: true for an interstitial that started, and for a video whose reward was earned.
  zen::Task<bool> Task;
};

/// A show whose unit was picked, and whose placement was checked, at an earlier moment.
class IDelayedAdWrapper {
 public:
  virtual ~IDelayedAdWrapper() = default;
  virtual AdShowResult Show() = 0;
};

}  // namespace zen
