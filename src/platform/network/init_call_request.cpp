#include "platform/network/init_call_request.h"

#include <fmt/chrono.h>

#include "engine/system/device.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/cross_promo.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/language_code.h"
#include "platform/device/memory_plugin.h"
#include "platform/device/set_app_id_plugin.h"
#include "platform/device/vnt_screen.h"

namespace zen {

Task<BaseInitCallRequest> DescribeInstall() {
  BaseInitCallRequest request;
  request.IDFA = co_await IDFAHelper::GetAsync();
  request.SetAppId = co_await SetAppIdPlugin::RequestSetAppId();

  const auto& device = Slot<Device>();
  request.OperatingSystem = device.operatingSystem;
  request.LanguageCode = LanguageCode::Get();
  request.DeviceId = device.id;
  request.DeviceModel = device.model;
  request.AppVersion = device.appVersion;
  request.Screen = {device.display.width, device.display.height, VNTScreen::dpi()};
  request.UtcOffset = fmt::format("{:%H:%M:%S}", DateTime::Now().UtcOffset());
  request.SessionNumber = SDK::Stats().SessionCount();
  request.Attribution = {SDK::Attribution().MediaSource(), SDK::Attribution().Campaign()};
  request.InstalledApps = CrossPromoHelper::InstalledApps();
  request.InstallMode = device.installer;
  request.RamCapacity = MemoryPlugin::GetMemoryInfo().TotalMemoryMb();
  co_return request;
}

}  // namespace zen
