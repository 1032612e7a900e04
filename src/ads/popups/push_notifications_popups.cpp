/*
 * Two popups share the notification permission between them by its status: one handles a player
 * who is undecided or provisional, the other a player who has denied. Each ShouldShow asks the
 * base Popup first and then PermissionIsOneOf, which reads the status at that moment. Show then
 * leads either to the system's permission request or, if the player agrees, to the notification
 * settings.
 */
#include "ads/popups/push_notifications_popups.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ads/popups/localization_helper.h"
#include "ads/push/push_notifications_interface.h"
#include "engine/core/enum_names.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/device/native_popups.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::Vantor::Popups {
namespace {

// The status is read once, so the logged value is the one that is compared. The names are built
// for the log line alone.
bool PermissionIsOneOf(std::initializer_list<PermissionStatus> due) {
  const PermissionStatus status = SDK::PushNotifications().PermissionStatus();
  std::vector<std::string> names;
  for (const PermissionStatus each : due) names.push_back(EnumName(each));
  Logs::Info("[VNTSDK][Popups] > PermissionStatus: {} in [{}]", EnumName(status), Join(names, ", "));
  return std::ranges::count(due, status) > 0;
}

}  // namespace

bool PushNotificationsPopup::ShouldShowPreemptivePopup() {
  return SDK::RemoteConfig().GetBoolWithExplicitDefaultValue("should_show_push_preemptive_popup", false);
}

bool PushNotificationsPopup::ShouldShow(TriggerCondition condition) {
  // The base check comes first, so when it refuses, the status is neither read nor logged.
  return Popup::ShouldShow(condition) &&
         PermissionIsOneOf({PermissionStatus::NotDetermined, PermissionStatus::Provisional});
}

Task<> PushNotificationsPopup::Show(std::string /*source*/) {
  // With the flag off, the dialog is skipped and the permission request follows directly. With it
  // on, a false answer ends the show before the request. The base ShowPreemptivePopup answers
  // true, so the flag changes nothing until a derived class overrides it.
  if (ShouldShowPreemptivePopup() && !co_await ShowPreemptivePopup()) co_return;
  co_await SDK::PushNotifications().AskForPermissionsAsync();
}

bool PushNotificationsOptInRetryPopup::ShouldShow(TriggerCondition condition) {
  return Popup::ShouldShow(condition) && PermissionIsOneOf({PermissionStatus::Denied});
}

Task<> PushNotificationsOptInRetryPopup::Show(std::string /*source*/) {
  using LocalizationHelper::GetLocalizedStringWithDefaultValue;
  const bool wantsSettings =
      co_await NativePopups::ShowPopup(GetLocalizedStringWithDefaultValue(PushRetryOptInTitleKey, DefaultTitleText),
                                       GetLocalizedStringWithDefaultValue(PushRetryOptInBodyKey, DefaultBodyText),
                                       GetLocalizedStringWithDefaultValue(PushRetryOptInYesKey, DefaultYesText),
                                       GetLocalizedStringWithDefaultValue(PushRetryOptInNoKey, DefaultNoText));
  // Nothing is awaited after this call, so the task ends without learning whether the player
  // changed the permission.
  if (wantsSettings) SDK::PushNotifications().OpenNativeNotificationSettings();
}

}  // namespace zen::Vantor::Popups
