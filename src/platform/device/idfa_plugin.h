#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zen {

/// The bridge to the advertising-identifier plug-in. Most callers want IDFAHelper.
class IDFAPlugin {
 public:
  enum class Status { NotDetermined, Restricted, Denied, Authorized };
  friend constexpr auto EnumNames(Status) { return std::array{"NotDetermined", "Restricted", "Denied", "Authorized"}; }
  using Callback = std::function<void(const std::string& idfa, bool trackingEnabled)>;

  static constexpr std::string_view kClassName = "com.vantor.idfaplugin.IDFAPlugin";
  static constexpr std::string_view kReplyNode = "IDFAPluginAndroidCallback";
  static constexpr std::string_view ZeroIDFA = "00000000-0000-0000-0000-000000000000";

  /// Answers at once when the plug-in has the identifier at hand. Only the latest request's callback is kept.
  static bool RequestIDFA(Callback callback);

  /// This platform asks the player no tracking question.
  static Status AuthorizationStatus() { return Status::Authorized; }
  static void RequestAuthorization(const std::function<void(Status)>& callback) { callback(AuthorizationStatus()); }
};

}  // namespace zen
