/*
 * Keeps the choice of debug logs in the preferences and carries it into the SDK's settings, both
 * at creation and after a change.
 */
#include "shell/base_application.h"

#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "engine/canvas/input.h"
#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"

namespace zen {

bool BaseApplication::EnableDebugLogs() {
  // The SDK's own setting is the fallback, so a stored choice wins over it.
  return PrefsEx::GetBool(EnableLogsPrefsKey, SDK::Settings().DebugLogsEnabled());
}

void BaseApplication::SetEnableDebugLogs(bool enabled) {
  PrefsEx::SetBool(EnableLogsPrefsKey, enabled);
  Slot<Preferences>().Flush();
  UpdateDebugLogsSettings();
}

void BaseApplication::UpdateDebugLogsSettings() { SDK::Settings().SetDebugLogsEnabled(EnableDebugLogs()); }

void BaseApplication::OnCreate() {
  SetInstance(*this);
  // Comes before `Init`, so that the SDK already starts with the stored choice.
  UpdateDebugLogsSettings();
  SDK::Init();
}

void BaseApplication::AppStart() {
  SDK::Ads().Config().EnableBanners = true;
  Navigation = GetNode().GetInChildren<INavigation>();
}

void BaseApplication::ForwardBackKey() const {
  // Without a navigation the key is not even asked for.
  if (!Navigation || !Slot<Input>().TakeKeyPress(Key::Back)) return;
  if (const auto top = Navigation->Top()) top->OnAndroidBackPressed();
}

}  // namespace zen
