/*
 * Keeps the decision under one preferences key, whose mere presence tells a stored refusal from no
 * decision.
 */
#include "platform/core/data_regulations_manager.h"

#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "platform/core/prefs_ex.h"

namespace zen {

bool DataRegulationsManager::HasGDPRConsentStatus() const {
  return Slot<Preferences>().HasKey(GDPRConsentStatusPrefsKey);
}

bool DataRegulationsManager::GDPRConsentStatus() const { return PrefsEx::GetBool(GDPRConsentStatusPrefsKey); }

void DataRegulationsManager::SetGDPRConsentStatus(bool consent) {
  // Stored first, so that handlers reading the status back get the new decision.
  PrefsEx::SetBool(GDPRConsentStatusPrefsKey, consent);
  GDPRConsentStatusChanged.Raise(consent);
}

}  // namespace zen
