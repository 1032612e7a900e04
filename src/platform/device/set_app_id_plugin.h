#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace zen {

/// The app-set identifier, which all the maker's apps on one device share.
class SetAppIdPlugin {
 public:
  static constexpr std::string_view kClassName = "com.vantor.setappidplugin.SetAppIdPlugin";
  static constexpr std::string_view kReplyNode = "SetAppIdPluginAndroidCallback";

  /// Gives none after ten seconds without an answer.
  static Task<std::optional<std::string>> RequestSetAppId();
};

}  // namespace zen
