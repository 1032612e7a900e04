/*
 * Stores the server's answer on whether GDPR applies in the preferences, and combines it with the
 * stored consent status to decide whether the popup is due. The constructor subscribes to the
 * initialisation response; until one arrives, the value saved by an earlier run counts.
 */
#include "ads/consent/gdpr_popup.h"

#include "engine/core/format.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"

namespace zen::Vantor::Popups {

GDPRPopup::GDPRPopup() {
  SDK::GameServer().RegisterInitCallHandler(*this, [](const InitCallResponse& response) {
    // A response without DataRegulations stores false, even over an earlier true.
    PrefsEx::SetBool(AppliesForGDPRPrefsKey, response.DataRegulations && response.DataRegulations->GDPR);
  });
}

bool GDPRPopup::AppliesForGDPR() { return PrefsEx::GetBool(AppliesForGDPRPrefsKey); }

bool GDPRPopup::ShouldShow(TriggerCondition condition) {
  if (!Popup::ShouldShow(condition)) return false;
  const bool decided = SDK::DataRegulations().HasGDPRConsentStatus();
  Logs::Info("[VNTSDK][Popups] > AppliesForGDPR: {} HasGDPRConsentStatus: {}", ToText(AppliesForGDPR()),
             ToText(decided));
  return AppliesForGDPR() && !decided;
}

}  // namespace zen::Vantor::Popups
