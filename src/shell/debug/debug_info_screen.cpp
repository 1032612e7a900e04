/*
 * Collects the device's identifiers, the ad switches and a test crash into rows. The values are
 * read while the rows are made, so a later change shows after the rows are made anew.
 */
#include "shell/debug/debug_info_screen.h"

#include "ads/manager/ad_manager.h"
#include "ads/push/push_notifications_interface.h"
#include "engine/system/device.h"
#include "platform/core/sdk.h"
#include "platform/device/idfa_helper.h"
#include "shell/debug/debug_actions.h"

namespace zen {

// Static, and its callbacks capture nothing, so the rows work on a page of any kind.
ZentileDebugInfoScreen::Models DebugInfoScreen::AppRows() {
  namespace Rows = Vantor::UI::DebugElements;
  const auto& push = SDK::PushNotifications();
  // A device without a push token gets an empty string, which the masking leaves empty.
  const std::string token = push.PushToken().value_or("");

  return {
      std::make_shared<Rows::Label>("Advertising id:\n{0}", IDFAHelper::Get()),
      std::make_shared<Rows::Label>("Push user id:\n{0}", push.UserId().value_or("")),
      std::make_shared<Rows::Label>("Push token:\n{0}", token, DebugActions::MaskSecret(token)),
      std::make_shared<Rows::Label>("Device id:\n{0}", Slot<Device>().id),
      std::make_shared<Rows::Toggle>("Ads Logging", SDK::Ads().DebugLogsEnabled(),
                                     [](bool on) { SDK::Ads().SetDebugLogsEnabled(on); }),
      std::make_shared<Rows::Button>("Mediation debugger", [] { SDK::Ads().ShowMediationDebugger(); }),
      std::make_shared<Rows::Button>("Test Exception", DebugActions::TestException),
  };
}

}  // namespace zen
