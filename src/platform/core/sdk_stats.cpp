/*
 * Keeps the install date, the start count and the last seen app version in Preferences. Init
 * updates them once per start and caches the date and the previous version, while the counts are
 * read from the store on each call. Session figures come from analytics.
 */
#include "platform/core/sdk_stats.h"

#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"

namespace zen {

void SDKStats::Init() {
  auto& preferences = Slot<Preferences>();
  if (!preferences.HasKey(InstallDatePrefsKey)) PrefsEx::SetDateTime(InstallDatePrefsKey, DateTime::UtcNow());
  installDate_ = PrefsEx::GetDateTime(InstallDatePrefsKey);

  // An install from before starts were counted begins at its number of sessions.
  if (!preferences.HasKey(AppStartCountPrefsKey)) SetAppStartCount(SessionCount());
  // With 7 earlier sessions and no start count, this start becomes number 8; with no sessions it
  // becomes 1, the value FirstStartup looks for.
  PrefsEx::Increment(AppStartCountPrefsKey);

  // The rename has to precede the read of the new key, and that read has to precede the write of
  // the current version. Without a stored version the current one is the default, so no update is
  // seen.
  PrefsEx::RenameStringKey("AppVersion", AppVersionPrefsKey);
  prevAppVersion_ = preferences.GetString(AppVersionPrefsKey, AppVersion());
  preferences.SetString(AppVersionPrefsKey, AppVersion());
}

bool SDKStats::FirstStartup() const { return AppStartCount() == 1 && !Slot<Preferences>().IsUnread(); }
int SDKStats::AppStartCount() const { return Slot<Preferences>().GetInt(AppStartCountPrefsKey); }
void SDKStats::SetAppStartCount(int count) { Slot<Preferences>().SetInt(AppStartCountPrefsKey, count); }
std::string SDKStats::AppVersion() const { return Slot<Device>().appVersion; }
int SDKStats::SessionCount() const { return Slot<Preferences>().GetInt(AnalyticsSessionHelper::SessionNumberPrefsKey); }

Seconds SDKStats::SessionLength(BackgroundTime background) const {
  return SDK::Analytics().SessionHelper().GetSessionLength(background);
}

Seconds SDKStats::LifetimeSessionLength(BackgroundTime background) const {
  return SDK::Analytics().SessionHelper().GetLifetimeSessionLength(background);
}

}  // namespace zen
