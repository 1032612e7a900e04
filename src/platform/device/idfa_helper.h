#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/device/idfa_plugin.h"

namespace zen {

/// The advertising identifier, asked for once and then remembered. The zero identifier stands for none.
class IDFAHelper {
 public:
  static constexpr std::string_view ZeroIDFA = IDFAPlugin::ZeroIDFA;

  /// What is known so far.
  static std::string Get();
  /// Waits up to ten seconds for the plug-in.
  static Task<std::string> GetAsync();
  /// Asks again, as is needed once the player has allowed tracking.
  static Task<std::string> ForceRefresh();
  static Signal<>& ForceRefreshed();
};

}  // namespace zen
