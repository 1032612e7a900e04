#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "platform/analytics/analytics.h"

/// The events of the app's start. Those that wait for the device end with the `analytics` that they are given.
namespace zen::AnalyticsExtensions {

/// How long the start took, in milliseconds, by three measures.
struct StartTimes {
  std::int64_t sinceProcess = 0, sinceEngine = 0, sysctl = 0;
};

/// All of those below that are due, in their order.
void LogStartup(Analytics& analytics);

void LogAppStartTime(Analytics& analytics, const StartTimes& times, bool firstStartup);
void LogIfAppFirstStartup(Analytics& analytics);
/// At the first start only.
Task<> LogAdTrackingStatus(Analytics& analytics);
void LogIfAppUpdated(Analytics& analytics);
/// The package's data at the first start of each version, then the install's referrer until it was had once.
Task<> LogInstallData(Analytics& analytics);

bool InstallReferrerDataWasLogged();

}  // namespace zen::AnalyticsExtensions
