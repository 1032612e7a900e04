#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace zen {

/// The bridge to the consent-management plug-in. A call that fails in the plug-in fails here.
class GoogleCMP {
 public:
  static constexpr std::string_view kClassName = "com.vantor.googlecmp.GoogleCMPPlugin";
  static constexpr std::string_view kReplyNode = "GoogleCMPCallback";

  static bool ConsentRequired();
  /// Shows the consent form once the plug-in has its information, and completes when the form has closed.
  /// A call while the form is open waits for that same form.
  static Task<> ShowPopup();

  /// What the last form of this process answered.
  static std::optional<std::string> TCString();
  /// Zero, with a line in the log, when there is no string or it cannot be read.
  static int TCStringPurposesConsentsCount();
  static bool TCStringHasConsent() { return TCStringPurposesConsentsCount() > 0; }
};

}  // namespace zen
