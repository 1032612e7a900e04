#pragma once

#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {

struct Twenty48Config {
  /// The score from which an 8 may spawn; 0 for never.
  int EightTileThreshold = 0;

  void Fields(auto& field) { field("min_score_for8_tile", EightTileThreshold); }
};

namespace Twenty48RemoteConfig {
inline Twenty48Config Config() { return SDK::RemoteConfig().Get<Twenty48Config>("config2048"); }
}  // namespace Twenty48RemoteConfig

}  // namespace zen
