/*
 * Sends the events that belong to the app's start, choosing them by whether this is the first
 * startup, whether the version changed, and a stored flag for the install referrer. LogStartup
 * runs the steps in order but does not await the two tasks among them, so their later events may
 * arrive after the others.
 */
#include "platform/analytics/analytics_extensions.h"

#include <chrono>
#include <string>

#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/native_install_data.h"
#include "platform/device/startup_time.h"

namespace zen::AnalyticsExtensions {
namespace {

constexpr char kReferrerLoggedKey[] = "VNT_InstallData_InstallReferrerDataWasLogged";

bool AppWasUpdated() { return SDK::Stats().AppVersion() != SDK::Stats().PrevAppVersion(); }

void LogPackageInfo(Analytics& analytics) {
  const std::string data = NativeInstallData::GetDeviceInstallData();
  if (data.empty()) return;
  Payload payload = Payload::FromJson(ParseJson(data));
  // Written after the parsing, so it replaces a "trigger" that the data may bring. The caller has
  // made sure that this is a first startup or an update.
  payload["trigger"] = SDK::Stats().FirstStartup() ? "firstopen" : "update";
  analytics.LogEvent("PackageInfo_Android", payload);
}

}  // namespace

void LogStartup(Analytics& analytics) {
  // Without an initialized StartupTime just the timing event is left out; the other steps still
  // run.
  if (StartupTime::Initialized()) {
    const StartTimes times{.sinceProcess = StartupTime::GetTimeFromStartup(),
                           .sinceEngine = static_cast<std::int64_t>(Slot<Clock>().RealTime() / 1ms),
                           .sysctl = StartupTime::GetTimeFromStartupSysctl()};
    LogAppStartTime(analytics, times, SDK::Stats().FirstStartup());
  }
  LogIfAppFirstStartup(analytics);
  LogAdTrackingStatus(analytics);
  LogIfAppUpdated(analytics);
  LogInstallData(analytics);
}

void LogAppStartTime(Analytics& analytics, const StartTimes& times, bool firstStartup) {
  analytics.LogEvent(firstStartup ? AnalyticEvents::AppStartTimeFirst : AnalyticEvents::AppStartTime,
                     {{"time", times.sinceProcess}, {"engine", times.sinceEngine}, {"sysctl", times.sysctl}});
}

void LogIfAppFirstStartup(Analytics& analytics) {
  if (SDK::Stats().FirstStartup()) analytics.LogEvent(AnalyticEvents::AppFirstOpen);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the task is tied to `analytics`.
Task<> LogAdTrackingStatus(Analytics& analytics) {
  if (!SDK::Stats().FirstStartup()) co_return;
  const std::string id = co_await IDFAHelper::GetAsync();
  // An empty id and the all-zero one are treated alike, as tracking being off.
  const bool limited = id.empty() || id == IDFAHelper::ZeroIDFA;
  analytics.LogEvent(limited ? AnalyticEvents::AdTrackingOff : AnalyticEvents::AdTrackingOn, Payload::Empty());
}

void LogIfAppUpdated(Analytics& analytics) {
  if (!AppWasUpdated()) return;
  const SDKStats& stats = SDK::Stats();
  // The new version goes out twice, as the argument's value and in the payload next to the old
  // one.
  analytics.LogEvent(AnalyticEvents::AppUpdate, "to", stats.AppVersion(), analytics.GameType(), ScreenNames::AppStart,
                     {{"from", stats.PrevAppVersion()}, {"to", stats.AppVersion()}});
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the task is tied to `analytics`.
Task<> LogInstallData(Analytics& analytics) {
  // This part does not depend on the referrer flag, so an update sends the package data again even
  // when the referrer was logged long ago.
  if (SDK::Stats().FirstStartup() || AppWasUpdated()) LogPackageInfo(analytics);
  if (InstallReferrerDataWasLogged()) co_return;
  const std::string referrer = co_await NativeInstallData::RequestInstallReferrerData();
  // An empty answer leaves the flag unset, so the next start asks again.
  if (referrer.empty()) co_return;
  analytics.LogEvent("GP_Install_Referrer", Payload::FromJson(ParseJson(referrer)));
  // Set last, after the event was logged: if the parsing throws, the referrer is still due at the
  // next start.
  PrefsEx::SetBool(kReferrerLoggedKey, true);
}

bool InstallReferrerDataWasLogged() { return PrefsEx::GetBool(kReferrerLoggedKey); }

}  // namespace zen::AnalyticsExtensions
