/*
 * Lets an outside test tool signal that it is ready, raise log levels, override remote
 * configuration and collect recorded events. TesterReady and WaitForTester meet through the
 * completion source in the Tester slot.
 */
#include "platform/core/test_automation_helper.h"

#include "engine/core/date_time.h"
#include "platform/analytics/test_automation_tracker.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::TestAutomationHelper {
namespace {

struct Tester {
  CompletionSource<> ready;
};

}  // namespace

void TesterReady() { Slot<Tester>().ready.Complete(); }

Task<> WaitForTester() {
  const DateTime start = DateTime::UtcNow();
  co_await Slot<Tester>().ready.GetTask();
  // This goes straight to the engine's log, so the level kept by Logs does not hold it back.
  Log::Info("[VNTSDK] Waited {} ms for the tester", (DateTime::UtcNow() - start) / 1ms);
}

void EnableDebugLogs() { Logs::SetLogLevel(LogLevel::Info); }

void EnableAdsDebugLogs() {
  if (const auto& enable = SDK::Hooks().EnableAdsDebugLogs) enable();
}

void SetRemoteConfigOverrides(std::string_view json) { SDK::RemoteConfig().SetLocalOverrides(json); }
std::vector<std::string> GetLoggedAnalyticsEvents() { return TestAutomationTracker::GetLoggedEvents(); }

}  // namespace zen::TestAutomationHelper
