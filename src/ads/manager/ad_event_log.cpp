#include "ads/manager/ad_event_log.h"

#include <chrono>
#include <exception>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/core/log.h"
#include "platform/analytics/ad_revenue.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/analytics/external_analytics_tracker.h"
#include "platform/core/logs.h"
#include "platform/device/memory_plugin.h"

namespace zen {
namespace {

PayloadValue AsDecimal(double revenue) {
  try {
    return Decimal::FromDouble(revenue);
  } catch (const std::exception& error) {
    Logs::Error("[VNTSDK][Ads] Revenue {} is no amount: {}", revenue, error.what());
    return {};
  }
}

}  // namespace

void AdEventLog::Log(const std::string& name, Payload payload) const {
  const AdProvider* provider = inventory_.Main();
  if (!payload.Contains("mediation")) payload["mediation"] = provider ? provider->Name() : PayloadValue();
  const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
  payload[MemoryPlugin::AvailableMemoryAnalyticsKey] = memory.AvailableMemoryMb();
  payload[MemoryPlugin::IsLowMemoryAnalyticsKey] = memory.IsLowMemory;

  if (manager_.DebugLogsEnabled()) {
    std::string entries;
    for (const auto& [key, value] : payload) entries += fmt::format("{}={}, ", key, value.ToString());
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
  return std::chrono::duration<double, std::milli>(DateTime::UtcNow() - start).count();
}

void ReportAdRevenue(const std::string& providerName, const AdInfo& adInfo, const std::string& format) {
  const AdRevenue revenue{providerName, adInfo.NetworkName.value_or(""), adInfo.AdUnit, format, adInfo.Revenue};
  SDK::Attribution().SendAdRevenue(revenue);
  ExternalAnalyticsTracker::SendAdRevenue(revenue);
}

}  // namespace zen
