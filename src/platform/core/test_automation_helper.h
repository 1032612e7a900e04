#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"

/// Entry points for an outside UI-test tool. The app itself never calls them.
namespace zen::TestAutomationHelper {

void TesterReady();
/// Ends once TesterReady has been called, and logs how long that took.
Task<> WaitForTester();

void EnableDebugLogs();
void EnableAdsDebugLogs();
void SetRemoteConfigOverrides(std::string_view json);
/// What the test tracker has recorded since the last call, each event as its JSON text.
std::vector<std::string> GetLoggedAnalyticsEvents();

}  // namespace zen::TestAutomationHelper
