#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "engine/system/device.h"

namespace zen {

class BuildNumber {
 public:
  /// The installed package's version code.
  static std::string GetBuildNumber() { return std::to_string(Slot<Device>().buildNumber); }
};

}  // namespace zen
