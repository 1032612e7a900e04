/*
 * Completes ad events with shared context before handing them to analytics, and reports what ads
 * earn. Callers pass a payload, often built with AdEntries, and Log adds the mediation provider
 * and the state of memory. Revenue takes a separate path through ReportAdRevenue, which does not
 * go through Log.
 */
#include "ads/manager/ad_event_log.h"

#include <chrono>
#include <concepts>
#include <exception>
#include <utility>
#include <variant>

#include "ads/manager/ad_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "platform/analytics/ad_revenue.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/analytics/external_analytics_tracker.h"
#include "platform/core/logs.h"
#include "platform/device/memory_plugin.h"

namespace zen {
namespace {

// A revenue that cannot be turned into a decimal becomes an empty value, so the event is still
// sent, without its amount.
PayloadValue AsDecimal(double revenue) {
  try {
    return Decimal::FromDouble(revenue);
  } catch (const std::exception& error) {
    Logs::Error("[VNTSDK][Ads] Revenue {} is no amount: {}", revenue, error.what());
    return {};
  }
}

// As the other log lines write them: "True", and 2 for a whole float.
std::string AsLogText(const PayloadValue& value) {
  return std::visit(
      [&]<class Held>(const Held& held) {
        // Decided at compile time for each type the value can hold: bool and floating-point types
        // go through ToText, the rest through the value's own ToString.
        if constexpr (std::same_as<Held, bool> || std::floating_point<Held>) {
          return ToText(held);
        } else {
          return value.ToString();
        }
      },
      value.Get());
}

}  // namespace

void AdEventLog::Log(const std::string& name, Payload payload) const {
  const AdProvider* provider = inventory_.Main();
  // A "mediation" entry from the caller wins; without one and without a provider, the entry is
  // present but empty. The memory entries below, in contrast, overwrite what the caller passed.
  if (!payload.Contains("mediation")) payload["mediation"] = provider ? provider->Name() : PayloadValue();
  const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
  payload[MemoryPlugin::AvailableMemoryAnalyticsKey] = memory.AvailableMemoryMb();
  payload[MemoryPlugin::IsLowMemoryAnalyticsKey] = memory.IsLowMemory;

  if (manager_.DebugLogsEnabled()) {
    std::string entries;
    for (const auto& [key, value] : payload) entries += fmt::format("{}={}, ", key, AsLogText(value));
    // Qualified with the namespace because plain Log names the member function here.
    zen::Log::Info("{} LogEvent \"{}\" {{ {} }}", provider ? provider->LogPrefix() : "", name, entries);
  }
  SDK::Analytics().LogEvent(name, payload);
}

Payload AdEntries(const AdInfo& adInfo) {
  return {{"adunit", adInfo.AdUnit},
          {"network", adInfo.NetworkName},
          {"creative_id", adInfo.CreativeId},
          {"revenue", AsDecimal(adInfo.Revenue)}};
}

double MillisecondsSince(DateTime start) {
  // Keeps fractions: 1500 microseconds give 1.5.
  return std::chrono::duration<double, std::milli>(DateTime::UtcNow() - start).count();
}

void ReportAdRevenue(const std::string& providerName, const AdInfo& adInfo, const std::string& format) {
  const AdRevenue revenue{providerName, adInfo.NetworkName.value_or(""), adInfo.AdUnit, format, adInfo.Revenue};
  SDK::Attribution().SendAdRevenue(revenue);
  ExternalAnalyticsTracker::SendAdRevenue(revenue);
}

}  // namespace zen
