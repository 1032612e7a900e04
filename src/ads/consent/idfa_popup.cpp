/*
 * Lets the popup through only while the tracking status, read afresh at each check, is
 * NotDetermined; once the player has answered either way, it is no longer due.
 */
#include "ads/consent/idfa_popup.h"

#include "engine/core/enum_names.h"
#include "platform/core/logs.h"
#include "platform/device/idfa_plugin.h"

namespace zen::Vantor::Popups {

bool IDFAPopup::ShouldShow(TriggerCondition condition) {
  if (!Popup::ShouldShow(condition)) return false;
  const IDFAPlugin::Status status = IDFAPlugin::AuthorizationStatus();
  Logs::Info("[VNTSDK][Popups] > AuthorizationStatus: {} == NotDetermined", EnumName(status));
  return status == IDFAPlugin::Status::NotDetermined;
}

}  // namespace zen::Vantor::Popups
