/*
 * Answers the native calls of the device bridges inside the process. InstallDevicePlugins ties
 * class and method names to handlers, which answer by their return value, by a message to a node,
 * or by a reply to the caller's callback. Facts come from the Device and Clock slots or from
 * /proc/meminfo, while the review request and the started activity are only announced to
 * OutsideCalls.
 */
#include "standins/device_plugins.h"

#include <fstream>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "engine/system/plugins.h"
#include "platform/device/cross_promo.h"
#include "platform/device/idfa_plugin.h"
#include "platform/device/language_code.h"
#include "platform/device/memory_plugin.h"
#include "platform/device/native_install_data.h"
#include "platform/device/native_review_request.h"
#include "platform/device/open_native_settings.h"
#include "platform/device/push_token_utils.h"
#include "platform/device/set_app_id_plugin.h"
#include "platform/device/startup_time.h"

namespace zen {
namespace {

/// A method that answers by a message to a node.
Plugins::Method Replying(std::string_view node, std::string message, std::string text) {
  // The call itself gives back an empty Json, and the answer travels separately as the message.
  // The closure owns copies of its strings, since it runs after the arguments of this function are
  // gone.
  return [node = std::string(node), message, text](const PluginCall&) {
    Slot<Plugins>().SendMessage(node, message, text);
    return Json();
  };
}

Plugins::Method Returning(Json value) {
  return [value](const PluginCall&) { return value; };
}

Json GetMemoryInfo(const PluginCall&) {
  std::int64_t total = 0, available = 0, kilobytes = 0;
  std::ifstream table("/proc/meminfo");
  // A line such as "MemTotal: 8000000 kB" gives the name with its colon and the number; ignore()
  // then drops the unit and the line's end. If the file cannot be opened, the loop never runs and
  // both amounts stay 0.
  for (std::string name; table >> name >> kilobytes; table.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
    if (name == "MemTotal:") total = kilobytes * 1024;
    if (name == "MemAvailable:") available = kilobytes * 1024;
  }
  // Memory is low below a twentieth of the total: of 8,192,000,000 bytes, that is below
  // 409,600,000. With both amounts at 0 the answer is false.
  return {{"totalMem", total}, {"availMem", available}, {"lowMemory", available < total / 20}};
}

Json GetDeviceInstallData(const PluginCall&) {
  const auto& device = Slot<Device>();
  // The object goes back printed, as one string of JSON, not as a nested object.
  return PrintJson({{"package_name", device.bundleId},
                    {"version_name", device.appVersion},
                    {"version_code", device.buildNumber},
                    {"installer", device.installer}});
}

Json RequestReferrerInstallData(const PluginCall& call) {
  // The data reaches the caller through its callback; the return value carries nothing.
  Slot<Plugins>().SendReply(call.callback, R"({"install_referrer":"utm_source=desktop&utm_medium=organic"})");
  return {};
}

Json TimeSinceOnCreate(const PluginCall&) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Slot<Clock>().RealTime()).count();
}

Json RequestReview(const PluginCall&) {
  Slot<OutsideCalls>().Announce("review", Slot<Device>().bundleId);
  return {};
}

Json UriFromParts(const PluginCall& call) {
  // The parts "package" and "com.example.app" give "package:com.example.app". Any further argument
  // is ignored.
  return call.arguments.at(0).get<std::string>() + ':' + call.arguments.at(1).get<std::string>();
}

Json StartActivity(const PluginCall& call) {
  Slot<OutsideCalls>().Announce("activity", PrintJson(call.arguments.at(0)));
  return {};
}

}  // namespace

// Device must be filled in before this runs: the handlers made here keep copies of its id and
// bundleId, whereas the language is looked up anew at each call.
void InstallDevicePlugins() {
  auto& plugins = Slot<Plugins>();
  const std::string& deviceId = Slot<Device>().id;

  // The cached lookups answer null, so an identifier arrives only by the message that getIDFA or
  // getSetAppId sends.
  plugins.Register(IDFAPlugin::kClassName, "getCachedIDFA", Returning(nullptr));
  plugins.Register(IDFAPlugin::kClassName, "getIDFA",
                   Replying(IDFAPlugin::kReplyNode, "OnSuccess", std::string(IDFAPlugin::ZeroIDFA) + ";true"));
  plugins.Register(SetAppIdPlugin::kClassName, "getCachedSetAppId", Returning(nullptr));
  plugins.Register(SetAppIdPlugin::kClassName, "getSetAppId",
                   Replying(SetAppIdPlugin::kReplyNode, "OnCompleted", "desktop-" + deviceId));
  plugins.Register(PushTokenUtils::kClassName, "getPushToken",
                   Replying(PushTokenUtils::kReplyNode, "OnPushTokenReceived", "desktop-push-" + deviceId));

  plugins.Register(LanguageCode::kClassName, "getDefaultLocale",
                   [](const PluginCall&) { return Slot<Device>().language; });
  plugins.Register(MemoryPlugin::kClassName, "getMemoryInfo", GetMemoryInfo);
  plugins.Register(NativeInstallData::kClassName, "getDeviceInstallData", GetDeviceInstallData);
  plugins.Register(NativeInstallData::kClassName, "requestReferrerInstallData", RequestReferrerInstallData);
  plugins.Register(StartupTime::kClassName, "timeSinceOnCreate", TimeSinceOnCreate);
  plugins.Register(CrossPromoAppCheck::kClassName, "check", Returning(false));
  plugins.Register(NativeReviewRequest::kClassName, "RequestReview", RequestReview);

  plugins.Register(OpenNativeSettings::kActivityClassName, "getPackageName", Returning(Slot<Device>().bundleId));
  plugins.Register(OpenNativeSettings::kActivityClassName, "startActivity", StartActivity);
  plugins.Register(OpenNativeSettings::kUriClassName, "fromParts", UriFromParts);
}

}  // namespace zen
