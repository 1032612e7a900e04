#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "platform/network/http_client.h"

namespace zen {

struct ScreenInfo {
  int Width = 0, Height = 0;
  float Dpi = 0;

  void Fields(auto& field) {
    field("width", Width);
    field("height", Height);
    field("dpi", Dpi);
  }
};

struct AttributionData {
  std::string MediaSource, Campaign;

  void Fields(auto& field) {
    field("media_source", MediaSource);
    field("campaign", Campaign);
  }
};

/// The device and the install, as both initialisation calls describe them.
struct BaseInitCallRequest : RequestMessage {
  std::string OperatingSystem, LanguageCode, IDFA, DeviceId, DeviceModel, AppVersion;
  ScreenInfo Screen;
  std::string UtcOffset;
  int SessionNumber = 0;
  AttributionData Attribution;
  std::vector<std::string> InstalledApps;
  std::map<std::string, std::string> CustomAttributes;
  std::string InstallMode;
  std::optional<std::string> SetAppId;
  std::string BuildVariant;
  std::int64_t RamCapacity = 0;  ///< In megabytes.

  void Fields(auto& field) {
    field("os", OperatingSystem);
    field("language_code", LanguageCode);
    field("idfa", IDFA);
    field("idfv", DeviceId);
    field("device_model", DeviceModel);
    field("app_version", AppVersion);
    field("screen", Screen);
    field("utc_offset", UtcOffset);
    field("session_id", SessionNumber);
    field("attribution", Attribution);
    field("installed_applications", InstalledApps);
    field("custom_attributes", CustomAttributes);
    field("install_mode", InstallMode);
    field("set_app_id", SetAppId);
    field("build_variant", BuildVariant);
    field("ram_capacity", RamCapacity);
  }
};

/// For an install that has a token.
struct InitCallRequest : BaseInitCallRequest {
  std::string Token;

  void Fields(auto& field) {
    BaseInitCallRequest::Fields(field);
    field("token", Token);
  }
};

/// For an install that has none.
struct InstallInitCallRequest : BaseInitCallRequest {
  std::string AppId, InstallId, ExternalId, InstallDate;

  void Fields(auto& field) {
    BaseInitCallRequest::Fields(field);
    field("app_id", AppId);
    field("install_id", InstallId);
    field("external_id", ExternalId);
    field("installed_at", InstallDate);
  }
};

/// Fills in all but the custom attributes and the build variant. It waits for the advertising and app-set identifiers.
Task<BaseInitCallRequest> DescribeInstall();

}  // namespace zen
