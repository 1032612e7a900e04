#pragma once

#include <string_view>

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

class NativeReviewRequest {
 public:
  static constexpr std::string_view kClassName = "com.vantor.inappreview.InAppReview";

  /// Asks the store to show its own rating prompt.
  static void RequestReview() { Slot<Plugins>().Call(kClassName, "RequestReview"); }
};

}  // namespace zen
