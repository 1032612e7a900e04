#pragma once

#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace zen {

enum class BackgroundTime { Excluded, Included };

/// What the install knows of its own past: `SDK::Stats()`.
class SDKStats {
 public:
  static constexpr char InstallDatePrefsKey[] = "VNT_Application_InstallDate";
  static constexpr char AppStartCountPrefsKey[] = "VNT_Application_AppStartCount";
  static constexpr char AppVersionPrefsKey[] = "VNT_AppVersion";

  /// Counts this start. Once per process, by `SDK::Init`.
  void Init();

  /// In UTC.
  DateTime InstallDate() const { return installDate_; }
  int AppStartCount() const;
  void SetAppStartCount(int count);
  /// Preferences that are there but cannot be read do not make a first start.
  bool FirstStartup() const;

  std::string AppVersion() const;
  /// Differs from AppVersion only in the first run after an update.
  const std::string& PrevAppVersion() const { return prevAppVersion_; }
  void SetPrevAppVersion(std::string version) { prevAppVersion_ = std::move(version); }

  /// Of the analytics sessions.
  int SessionCount() const;
  Seconds SessionLength(BackgroundTime background) const;
  Seconds LifetimeSessionLength(BackgroundTime background) const;

 private:
  DateTime installDate_;
  std::string prevAppVersion_;
};

}  // namespace zen
