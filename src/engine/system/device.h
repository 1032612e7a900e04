#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace zen {

/// The window, as the host last reported it.
struct DisplayFacts {
  int width = 360, height = 720;  ///< In pixels.
  float dpi = 160;
  Insets safeArea;  ///< The pixels at each edge that a notch or a system bar may cover.
  Insets banner;    ///< The pixels within the safe area, at its top or bottom, that a banner lies over.
};

enum class SleepTimeout { Never = -1, SystemSetting = -2 };

/// Facts about the app and the machine that it runs on: `Slot<Device>()`. Hosts and tests may assign them.
struct Device {
  Device();

  /// Whether the machine is on any network, which is not to say that a server answers.
  bool IsNetworkReachable() const;

  /// Built for debugging rather than for release: testers' switches, such as every level open, work only then.
  bool debugBuild = true;
  std::string appName = "Zentile";
  std::string appVersion;
  int buildNumber = 0;
  std::string bundleId = "com.vantor.zentile";
  std::string installer;  ///< The package that installed the app; empty when no store did.

  std::string id;  ///< The same in every run on this machine.
  std::string model;
  std::string platform;
  std::string operatingSystem;  ///< Name and version.
  std::string language;         ///< The user's, as a tag such as "en-US".

  DisplayFacts display;
  SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;  ///< Set by the app, obeyed by the host.
  std::optional<bool> forcedReachability;
  bool onCarrierNetwork = false;  ///< Whether the way to the network is mobile data.
};

}  // namespace zen
